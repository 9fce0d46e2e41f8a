#pragma once
// Wires "Check for Updates…" to the update checker: the item is enabled while a check can
// start, and the result is shown through the dialog service.

#include "core/app/UpdateChecker.h"

#include <QObject>
#include <functional>

class QAction;

namespace orv {

class DialogService;

class UpdateCheckController : public QObject {
    Q_OBJECT
public:
    // `openAddress` hands a release page to the browser (QDesktopServices by default).
    UpdateCheckController(QAction* item, UpdateChecker& checker, DialogService& dialogs,
                          std::function<void(const std::string&)> openAddress = {});

    void showResult(const Result<UpdateCheckOutcome>& result);

private:
    QAction* item_;
    UpdateChecker& checker_;
    DialogService& dialogs_;
    std::function<void(const std::string&)> openAddress_;
};

}  // namespace orv
