/*
 * Binds one menu action to the update checker: the action's enabled state follows the checker, and
 * triggering it starts a check whose result goes to showResult() and on to the dialogs.
 */
#include "ui/app/UpdateCheckController.h"

#include "ui/app/SignalBridge.h"

#include <QAction>
#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

namespace orv {

UpdateCheckController::UpdateCheckController(QAction* item, UpdateChecker& checker, DialogService& dialogs,
                                             std::function<void(const std::string&)> openAddress)
    : QObject(item), item_(item), checker_(checker), dialogs_(dialogs), openAddress_(std::move(openAddress)) {
    if (!openAddress_) {
        openAddress_ = [](const std::string& address) {
            QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
        };
    }
    // Sets the state as it is now; the connection below covers only later changes.
    item_->setEnabled(checker_.canCheckForUpdates());
    connectSignal(this, checker_.canCheckForUpdatesChanged(), [this](bool can) { item_->setEnabled(can); });
    connect(item_, &QAction::triggered, this, [this] {
        // The result may arrive after the controller is gone; the guarded pointer is then null and
        // the result is dropped.
        checker_.checkForUpdates([guard = QPointer<UpdateCheckController>(this)](const Result<UpdateCheckOutcome>& r) {
            if (guard) guard->showResult(r);
        });
    });
}

void UpdateCheckController::showResult(const Result<UpdateCheckOutcome>& result) {
    presentUpdateCheckResult(result, dialogs_, openAddress_);
}

}  // namespace orv
