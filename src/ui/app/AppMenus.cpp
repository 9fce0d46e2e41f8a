#include "ui/app/AppMenus.h"

#include "core/app/AppInformation.h"
#include "core/app/FocusedActions.h"
#include "core/app/WindowCatalog.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WindowRegistry.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace orv {

namespace {
QAction* windowItem(QMenu* menu, const QString& text, const QKeySequence& shortcut, WindowRegistry& windows,
                    std::string_view identifier) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    // Reachable from the floating windows too, which carry no menu bar.
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, menu, [&windows, identifier] { windows.open(identifier); });
    return action;
}
}  // namespace

AppMenus::AppMenus(QMenuBar* bar, WindowRegistry& windows, FocusedActions& focus, std::function<void()> quit)
    : QObject(bar), bar_(bar) {
    file_ = bar->addMenu(tr("&File"));
    newNote_ = file_->addAction(tr("New Note"));
    newNote_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    newNote_->setEnabled(focus.canAddCampaignNote());
    connect(newNote_, &QAction::triggered, this, [&focus] { focus.addCampaignNote(); });
    connectSignal(this, focus.changed, [this, &focus] { newNote_->setEnabled(focus.canAddCampaignNote()); });
    file_->addSeparator();
    quit_ = file_->addAction(tr("Quit"));
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit_->setMenuRole(QAction::QuitRole);
    quit_->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit_, &QAction::triggered, this, [quit = std::move(quit)] {
        if (quit) quit();
    });

    window_ = bar->addMenu(tr("&Window"));
    uwpReference_ =
        windowItem(window_, tr("UWP Reference"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), windows, windows::uwpReference);
    starReference_ = windowItem(window_, tr("Star Reference"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), windows,
                                windows::starReference);
    shipDesigner_ = windowItem(window_, tr("Ship Designer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), windows,
                               windows::shipDesigner);
    travellerWiki_ = windowItem(window_, tr("Traveller Wiki"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), windows,
                                windows::travellerWiki);

    help_ = bar->addMenu(tr("&Help"));
    helpLink_ = help_->addAction(tr("Orvandel Help"));
    helpLink_->setEnabled(!AppInformation::helpAddress().empty());
    connect(helpLink_, &QAction::triggered, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromStdString(AppInformation::helpAddress()))); });
    help_->addSeparator();
    about_ = help_->addAction(tr("About Orvandel"));
    about_->setMenuRole(QAction::AboutRole);
    connect(about_, &QAction::triggered, this, [&windows] { windows.open(windows::about); });
    help_->addSeparator();
    checkForUpdates_ = help_->addAction(tr("Check for Updates…"));
    checkForUpdates_->setMenuRole(QAction::ApplicationSpecificRole);
    checkForUpdates_->setEnabled(false);
}

void AppMenus::insertMenu(QMenu* menu) { bar_->insertMenu(help_->menuAction(), menu); }

}  // namespace orv
