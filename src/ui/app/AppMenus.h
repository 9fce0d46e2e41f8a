#pragma once
// The menu bar of the main window: File (New Note, Quit), Window (the reference and tool
// windows), Help (help link, About, update check). Later menus are inserted before Help.

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace orv {

class FocusedActions;
class WindowRegistry;

class AppMenus : public QObject {
    Q_OBJECT
public:
    // `quit` ends the application (after flushing what is pending).
    AppMenus(QMenuBar* bar, WindowRegistry& windows, FocusedActions& focus, std::function<void()> quit);

    // Adds a menu of its own (e.g. "Referee") before the Help menu.
    void insertMenu(QMenu* menu);

    QMenu* fileMenu() const { return file_; }
    QMenu* windowMenu() const { return window_; }
    QMenu* helpMenu() const { return help_; }
    QAction* newNoteAction() const { return newNote_; }
    QAction* quitAction() const { return quit_; }
    QAction* aboutAction() const { return about_; }
    QAction* helpAction() const { return helpLink_; }
    // Disabled until the update checker takes it over.
    QAction* checkForUpdatesAction() const { return checkForUpdates_; }
    QAction* uwpReferenceAction() const { return uwpReference_; }
    QAction* starReferenceAction() const { return starReference_; }
    QAction* shipDesignerAction() const { return shipDesigner_; }
    QAction* travellerWikiAction() const { return travellerWiki_; }

private:
    QMenuBar* bar_;
    QMenu* file_;
    QMenu* window_;
    QMenu* help_;
    QAction* newNote_;
    QAction* quit_;
    QAction* about_;
    QAction* helpLink_;
    QAction* checkForUpdates_;
    QAction* uwpReference_;
    QAction* starReference_;
    QAction* shipDesigner_;
    QAction* travellerWiki_;
};

}  // namespace orv
