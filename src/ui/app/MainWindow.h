#pragma once
// The main window: the menu bar, a message bar for failed saves, and the navigation content.
// It runs the campaign reconciliation whenever the open universe's id changes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QMainWindow>

#include "core/app/CampaignReconciliation.h"
#include "core/app/UniverseIdTracker.h"
#include "ui/app/AppContext.h"

#include <functional>

class QLabel;
class QFrame;

namespace orv {

class AppMenus;
class ControlView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The menus are built from the context's command table.
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    ControlView* controlView() const { return control_; }
    AppMenus* menus() const { return menus_; }
    QFrame* messageBar() const { return messageBar_; }
    QString messageText() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void refreshMessageBar();

    AppContext& context_;
    UniverseIdTracker tracker_;
    CampaignReconciler reconciler_;  // waits for the campaign files to be read
    bool placeholderShown_;  // the open universe is still the start-up placeholder
    ControlView* control_;
    AppMenus* menus_;
    QFrame* messageBar_;
    QLabel* messageLabel_;
    bool shownOnce_ = false;
};

}  // namespace orv
