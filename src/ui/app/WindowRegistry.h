#pragma once
// Opens the application's windows by identifier and optional value: at most one window per
// (identifier, value), raised when opened again. Floating windows stay above the main window.
// The registry decides itself to quit when its last window closes, since Qt's own rule ignores
// windows that float over a parent.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QObject>

#include "core/app/WindowBook.h"
#include "core/app/WindowValue.h"

#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace orv {

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    // Builds the content of a window; `value` is null when the window was opened without one.
    // A QMainWindow returned for "main" becomes the window itself.
    using ContentFactory = std::function<QWidget*(const WindowValue* value)>;

    explicit WindowRegistry(QObject* parent = nullptr);
    ~WindowRegistry() override;

    // Identifiers without content show the placeholder titled with the window's title.
    void registerContent(std::string_view identifier, ContentFactory factory);

    // Opens or raises; returns the window, or null for an unknown identifier.
    QWidget* open(std::string_view identifier);
    QWidget* open(std::string_view identifier, const WindowValue& value);
    template <class T>
    QWidget* openWith(std::string_view identifier, const T& value) {
        return open(identifier, WindowValue::of(value));
    }

    // The open window of (identifier, value key), if any.
    QWidget* window(std::string_view identifier, const std::optional<std::string>& valueKey = std::nullopt) const;
    std::size_t openCount() const { return book_.openCount(); }
    QWidget* mainWindow() const;

    // Rebuilds the content of every open window that reads the open universe.
    void rebuildUniverseContents();
    // Destroys every open window without reporting a last close (the application is ending).
    void closeAll();
    // Called when the last window has closed (default: quit the application).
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

    QWidget* openWindow(std::string_view identifier, const WindowValue* value);
    QWidget* buildContent(const std::string& identifier, const WindowValue* value) const;
    void windowClosed(WindowHandle handle);

    WindowBook book_;
    std::map<WindowHandle, OpenWindow> windows_;
    std::map<std::string, ContentFactory, std::less<>> factories_;
    std::function<void()> lastWindowClosed_;
    bool closingAll_ = false;
};

}  // namespace orv
