#pragma once
// The main window's menu bar, built from the command table: one menu per menu title, one item
// per command with its shortcut, separators between sections. Items follow their commands'
// enabled rules; choosing one runs its command.

#include <QObject>
#include <QString>
#include <map>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;

namespace orv {

class CommandTable;

class AppMenus : public QObject {
    Q_OBJECT
public:
    // The table's commands must all be added before; it must outlive the menus.
    AppMenus(QMenuBar* bar, CommandTable& commands);

    // The item of a command; null when there is none.
    QAction* action(std::string_view commandId) const;
    // The menu of that title ("&File", "Referee", …); null when there is none.
    QMenu* menu(std::string_view title) const;

private:
    void refreshEnabled();

    CommandTable& commands_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
};

}  // namespace orv
