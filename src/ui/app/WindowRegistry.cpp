/*
 * Creates, finds, raises and rebuilds top-level windows. The book decides whether an identifier
 * and value key are already open and gives out handles; windows_ maps each handle to its live
 * widgets. openWindow() fills both, and the window's destroyed signal leads to windowClosed(),
 * which clears both, so the two must change together. Content comes from the registered factories,
 * with a placeholder where there is none.
 */
#include "ui/app/WindowRegistry.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace orv {

namespace {

// Esc closes a window when nothing inside it took the key (an editor, a popup, a search field
// that clears itself), as in a dialog.
class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget* window) : QObject(window), window_(window) {}

protected:
    // Sees Esc only once it reaches the window itself: a key press that a child ignores is passed
    // up through its parents, while an accepted one stops there.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        window_->close();
        return true;
    }

private:
    QWidget* window_;
};

// Gives a window its Ctrl+W shortcut, and Esc unless it is the main one. The shortcut and the
// filter are children of the window and go with it.
void addCloseKeys(QWidget* window, bool isMain) {
    // As the window manager's close button: nothing is asked.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    if (!isMain) window->installEventFilter(new EscapeCloses(window));
}

}  // namespace

WindowRegistry::WindowRegistry(QObject* parent)
    : QObject(parent), lastWindowClosed_([] { QCoreApplication::quit(); }) {}

WindowRegistry::~WindowRegistry() {
    // Windows outlived by the registry must not report back into it.
    for (auto& [handle, entry] : windows_)
        if (entry.window) entry.window->disconnect(this);
}

// Null when the pair is not open, and also when the widget is already gone, since the entry holds
// a QPointer.
QWidget* WindowRegistry::findWindow(std::string_view identifier, const std::optional<std::string>& valueKey) const {
    const auto handle = book_.find(identifier, valueKey);
    if (!handle) return nullptr;
    const auto it = windows_.find(*handle);
    return it == windows_.end() ? nullptr : it->second.window.data();
}

QWidget* WindowRegistry::mainWindow() const { return window(windows::main); }

QWidget* WindowRegistry::lastOpened() const { return lastOpened_.data(); }

std::vector<QWidget*> WindowRegistry::openWindows() const {
    std::vector<QWidget*> open;
    for (const auto& [handle, entry] : windows_)  // handles grow with every window opened
        if (entry.window) open.push_back(entry.window);
    return open;
}

// Restores a minimised window first, since raising alone would leave it minimised. Null is
// accepted and ignored.
void WindowRegistry::raise(QWidget* window) {
    if (!window) return;
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

// Falls back to the placeholder both when no factory is registered and when a factory returns
// null. The identifier must be defined in the book, because the definition is used unchecked; both
// callers look it up first.
QWidget* WindowRegistry::buildContent(const std::string& identifier, const WindowValue* value) const {
    const auto it = factories_.find(identifier);
    if (it != factories_.end() && it->second) {
        if (QWidget* content = it->second(value)) return content;
    }
    const WindowDefinition* definition = book_.definition(identifier);
    return ContentUnavailableView::toolNotAvailable(toQString(definition->title));
}

void WindowRegistry::openWindow(std::string_view identifier, const WindowValue* value) {
    // Cleared first, so that each early return below leaves lastOpened() null and not at an
    // earlier window.
    lastOpened_ = nullptr;
    const WindowDefinition* definition = book_.definition(identifier);
    if (!definition) return;
    std::optional<std::string> key;
    if (value) key = value->key();
    const auto opening = book_.open(identifier, key);
    if (!opening) return;

    if (opening->alreadyOpen) {
        QWidget* existing = windows_.at(opening->handle).window;
        raise(existing);
        lastOpened_ = existing;
        return;
    }

    OpenWindow entry;
    entry.identifier = std::string(identifier);
    // Keeps a copy, because rebuildUniverseContents() needs the value again after this call has
    // returned.
    if (value) entry.value = *value;
    QWidget* content = buildContent(entry.identifier, value);
    QWidget* window = nullptr;
    // A main window is used as it is, without a frame. entry.content then stays null, which also
    // makes rebuildUniverseContents() pass it over.
    if (qobject_cast<QMainWindow*>(content)) {
        window = content;
    } else {
        // X11 keeps a window above its transient parent only when it is a utility (tool) window.
        window = new QWidget(nullptr, definition->floats ? Qt::Tool : Qt::Window);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        entry.content = content;
        // Ties the window's minimum and maximum size to those of its content, so it follows when
        // the content changes.
        if (definition->sizing == WindowSizing::sizedToContent) layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    }
    entry.window = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(toQString(definition->title));
    window->setProperty("orvWindowIdentifier", toQString(identifier));
    addCloseKeys(window, identifier == windows::main.identifier);
    if (definition->sizing == WindowSizing::defaultSize) window->resize(definition->width, definition->height);
    if (definition->floats) {
        if (QWidget* main = mainWindow()) {
            // windowHandle() is null until a native window exists; asking for winId() creates it,
            // so the transient parent can be set before the first show.
            window->winId();
            main->winId();
            if (window->windowHandle() && main->windowHandle())
                window->windowHandle()->setTransientParent(main->windowHandle());
        }
    }
    // The lambda carries the handle, not the widget: when destroyed() is emitted, the QWidget part
    // has already been torn down.
    const WindowHandle handle = opening->handle;
    connect(window, &QObject::destroyed, this, [this, handle] { windowClosed(handle); });
    windows_.emplace(handle, std::move(entry));
    window->show();
    window->raise();
    window->activateWindow();
    lastOpened_ = window;
    Q_EMIT windowOpened(window);
}

// Swaps the content inside frames that stay open, so position, size and handle survive. Windows
// without a value get null again, as on their first opening.
void WindowRegistry::rebuildUniverseContents() {
    for (auto& [handle, entry] : windows_) {
        const WindowDefinition* definition = book_.definition(entry.identifier);
        if (!definition || !definition->readsCurrentUniverse || !entry.window || !entry.content) continue;
        QWidget* fresh = buildContent(entry.identifier, entry.value ? &*entry.value : nullptr);
        entry.window->layout()->replaceWidget(entry.content, fresh);
        delete entry.content.data();
        entry.content = fresh;
    }
}

// Runs for each destroyed window, whether the user closed it or closeAll() deleted it.
void WindowRegistry::windowClosed(WindowHandle handle) {
    windows_.erase(handle);
    // book_.closed() must stay first in the condition: it updates the book, and the flag or an
    // empty handler would otherwise skip it.
    if (book_.closed(handle) && lastWindowClosed_ && !closingAll_) lastWindowClosed_();
}

void WindowRegistry::closeAll() {
    closingAll_ = true;
    // A copy, since each delete runs windowClosed() at once and erases from windows_, which would
    // break a loop over the map. The QPointers turn null if deleting one window takes another with
    // it.
    std::vector<QPointer<QWidget>> open;
    for (auto& [handle, entry] : windows_) open.push_back(entry.window);
    for (auto& window : open) delete window.data();
    closingAll_ = false;
}

}  // namespace orv
