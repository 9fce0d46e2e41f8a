/*
 * Each function here fills one slot of the campaign screen or wires its bottom buttons, and they
 * share no state except the backup flow. That flow is made on first use, hung on the view as a
 * named child and found again there, so exporting from the Actions menu and importing from the
 * bottom row go through the same object. Sheets are opened over the view's window, with the
 * selected campaign looked up at the click rather than when the screen is built.
 */
#include "ui/campaign/CampaignScreenParts.h"

#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignAlerts.h"
#include "core/campaign/screen/CampaignBackupFlow.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "ui/app/AppContext.h"
#include "ui/app/SignalBridge.h"
#include "ui/campaign/CampaignCreditsGroup.h"
#include "ui/campaign/CampaignNotesView.h"
#include "ui/campaign/CampaignRosterView.h"
#include "ui/campaign/CampaignView.h"
#include "ui/campaign/CommonCreditsSheet.h"
#include "ui/campaign/EditCampaignSheet.h"
#include "ui/campaign/NewCampaignSheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// The backups' flow lives as long as the screen: a result for a screen that went is dropped.
class BackupFlowHolder : public QObject {
public:
    // The view owns this holder as its parent, so the reference captured for selecting a campaign
    // by its code cannot outlive the view it points to.
    BackupFlowHolder(CampaignView& view)
        : QObject(&view),
          flow({view.context().gamemastering, nullptr, view.context().dialogs, view.context().tasks,
                view.context().log, [&view](const std::string& code) { view.session().selectCampaign(code); }}) {
        setObjectName(kName);
    }
    static constexpr const char* kName = "campaignBackupFlow";
    CampaignBackupFlow flow;
};

// The static_cast rests on the name alone, so no other direct child of the view may carry kName.
CampaignBackupFlow& backupFlow(CampaignView& view) {
    // Found by name: the holder has no meta-object of its own for a typed look-up.
    if (auto* holder = view.findChild<QObject*>(BackupFlowHolder::kName, Qt::FindDirectChildrenOnly))
        return static_cast<BackupFlowHolder*>(holder)->flow;
    return (new BackupFlowHolder(view))->flow;
}

}  // namespace

void addCampaignCreditsAndActions(CampaignView& view) {
    AppContext& context = view.context();
    CampaignCreditsGroup::Actions actions;
    // Without a selected campaign the click does nothing.
    actions.commonCredits = [&context, &view] {
        if (context.gamemastering->selectedCampaign())
            (void)openCommonCreditsSheet(context, view.window());
    };
    actions.edit = [&context, &view] {
        // Built anew for the campaign selected now; none selected: no sheet.
        if (const Campaign* campaign = context.gamemastering->selectedCampaign())
            (void)openEditCampaignSheet(context, campaign->id, view.window());
    };
    actions.exportBackup = [&view] { backupFlow(view).exportSelected(); };
    view.campaignLineSlot()->addWidget(new CampaignCreditsGroup(context, std::move(actions)));
}

void addCampaignRoster(CampaignView& view) {
    view.rosterSlot()->addWidget(new CampaignRosterView(view.context(), view.session()));
}

void addCampaignNotes(CampaignView& view) {
    auto* notes = new CampaignNotesView(view.context());
    CampaignScreenSession& session = view.session();
    // The lambda copies the notes pointer but holds the session by reference, and it is itself
    // copied into the handler below, so both stay usable after this function returns.
    const auto showDate = [notes, &session] { notes->setCurrentDate(session.clock().day, session.clock().year); };
    showDate();
    // Showing the date once before connecting covers the time until the first change; after that
    // only a change that includes the clock sets it again.
    connectSignal(notes, session.changed, [showDate](const CampaignScreenChange& change) {
        if (change.contains(CampaignScreenField::clock))
            showDate();
    });
    view.notesSlot()->addWidget(notes);
}

void connectCampaignButtons(CampaignView& view) {
    AppContext& context = view.context();
    QObject::connect(view.newCampaignButton(), &QPushButton::clicked, &view,
                     [&context, &view] { (void)openNewCampaignSheet(context, view.window()); });
    QObject::connect(view.importBackupButton(), &QPushButton::clicked, &view, [&view] { backupFlow(view).importBackup(); });
    // Needs no view: the question goes through the context's dialogs and the deletion through
    // gamemastering.
    QObject::connect(view.deleteCampaignButton(), &QPushButton::clicked, &view, [&context] {
        (void)confirmCampaignDeletion(*context.dialogs, *context.gamemastering);
    });
}

}  // namespace orv
