#pragma once
// The main window's menu bar, built from the command table: one menu per menu title, one item
// per command with its shortcut, separators between sections. Items follow their commands'
// enabled rules and say why they are disabled; choosing one runs its command. The Window menu
// lists the open windows above its commands; choosing one raises it.

#include <QObject>
#include <QString>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace orv {

class CommandTable;
class WindowRegistry;

class AppMenus : public QObject {
    Q_OBJECT
public:
    // The table's commands must all be added before; it and `windows` must outlive the menus.
    AppMenus(QMenuBar* bar, CommandTable& commands, WindowRegistry* windows = nullptr);

    // The item of a command; null when there is none.
    QAction* action(std::string_view commandId) const;
    // The menu of that title ("&File", "&Referee", …); null when there is none.
    QMenu* menu(std::string_view title) const;

    // Lists the open windows at the top of the Window menu (done each time it opens).
    void listOpenWindows();

private:
    void refreshEnabled();

    CommandTable& commands_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    WindowRegistry* windows_;
    std::vector<QAction*> windowItems_;  // the open windows' rows and the separator after them
};

}  // namespace orv
