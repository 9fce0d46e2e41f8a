#pragma once
// The Systems tool: a navigation stack of its own, the list at the bottom, a system's detail
// pane pushed above it and the system editor above that; going back pops one level.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QStackedWidget>

#include <memory>

namespace orv {

class SystemListCache;
class SystemListScreen;
class VelmariUniverse;
struct AppContext;
struct EditRoute;
struct HexData;

class SystemsTool : public QStackedWidget {
    Q_OBJECT
public:
    explicit SystemsTool(AppContext& context, QWidget* parent = nullptr);
    // The list reads through the open universe's cache, kept by the systems area between screens.
    SystemsTool(AppContext& context, std::shared_ptr<SystemListCache> cache, QWidget* parent = nullptr);

    SystemListScreen* listScreen() const { return list_; }
    int depth() const { return count(); }
    void pushDetail(const HexData& hex);
    // The editor of the route's hex, as the universe holds it; `shown` where it was removed
    // meanwhile (saving it adds it again).
    void pushEditor(const EditRoute& route, const HexData& shown);
    void pop();

private:
    void push(QWidget* screen);

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    SystemListScreen* list_;
};

}  // namespace orv
