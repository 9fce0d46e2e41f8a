#pragma once
// Opens the application's windows by typed id and optional value: at most one window per
// (identifier, value), raised when opened again. Floating windows stay above the main window.
// Every window closes with Ctrl+W, and every window but the main one with Esc. The registry
// decides itself to quit, when the main window or the last window closes, since Qt's own rule
// ignores windows that float over a parent.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QObject>

#include "core/app/WindowBook.h"
#include "core/app/WindowOpener.h"
#include "core/app/WindowValue.h"

#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class QWidget;

namespace orv {

class WindowRegistry : public QObject, public WindowOpener {
    Q_OBJECT
public:
    explicit WindowRegistry(QObject* parent = nullptr);
    ~WindowRegistry() override;

    // The content of a window, built each time it opens (and again for a window that reads the
    // open universe, when the universe is replaced). `value` is null when the window was opened
    // without one. A QMainWindow returned for "main" becomes the window itself. A window
    // without content shows the placeholder titled with the window's title.
    // `factory` takes `const T*` (the value, null when opened without one), or nothing for a
    // window that takes no value.
    template <class T, class Factory>
    void setContent(WindowId<T> id, Factory factory) {
        if constexpr (std::is_void_v<T>) {
            factories_.insert_or_assign(std::string(id.identifier),
                                        [factory = std::move(factory)](const WindowValue*) { return factory(); });
        } else {
            factories_.insert_or_assign(std::string(id.identifier),
                                        [factory = std::move(factory)](const WindowValue* v) {
                                            return factory(v ? v->get<T>() : nullptr);
                                        });
        }
    }
    // A window that is not in the catalog; false when its identifier is taken.
    bool define(const WindowDefinition& definition) { return book_.define(definition); }

    // The typed opens of WindowOpener: open(id), open(id, value).
    using WindowOpener::open;

    // The open window of `id` opened without a value (the single window), or with `value`.
    template <class T>
    QWidget* window(WindowId<T> id) const {
        return findWindow(id.identifier, std::nullopt);
    }
    template <class T, class V>
    QWidget* window(WindowId<T> id, const V& value) const {
        static_assert(std::is_same_v<T, V>, "the value's type is not the one this window takes");
        return findWindow(id.identifier, WindowValue::of(value).key());
    }
    // The window the last open() made or raised; null when it opened nothing.
    QWidget* lastOpened() const;
    std::size_t openCount() const { return book_.openCount(); }
    QWidget* mainWindow() const;
    // The open windows, in the order they were opened (the Window menu lists them).
    std::vector<QWidget*> openWindows() const;
    // Brings `window` to the front and gives it the keyboard (shown again if minimised).
    static void raise(QWidget* window);

    // Rebuilds the content of every open window that reads the open universe.
    void rebuildUniverseContents();
    // Destroys every open window without reporting a last close (the application is ending).
    void closeAll();
    // Called when the main window or the last window has closed (default: quit the application).
    void setLastWindowClosedHandler(std::function<void()> handler) { lastWindowClosed_ = std::move(handler); }

Q_SIGNALS:
    void windowOpened(QWidget* window);

private:
    struct OpenWindow {
        std::string identifier;
        std::optional<WindowValue> value;
        QPointer<QWidget> window;
        QPointer<QWidget> content;  // inside the window's frame (null when the window is the content)
    };

    using ContentFactory = std::function<QWidget*(const WindowValue* value)>;

    void openWindow(std::string_view identifier, const WindowValue* value) override;
    QWidget* findWindow(std::string_view identifier, const std::optional<std::string>& valueKey) const;
    QWidget* buildContent(const std::string& identifier, const WindowValue* value) const;
    void windowClosed(WindowHandle handle);

    WindowBook book_;
    std::map<WindowHandle, OpenWindow> windows_;
    std::map<std::string, ContentFactory, std::less<>> factories_;
    std::function<void()> lastWindowClosed_;
    QPointer<QWidget> lastOpened_;
    bool closingAll_ = false;
};

}  // namespace orv
