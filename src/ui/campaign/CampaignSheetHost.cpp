/*
 * Shows the selected campaign in one line above four buttons, each of which opens a sheet with
 * this widget as its parent. Gamemastering's changed signal drives refresh, which rewrites the
 * line and switches the edit button, so nothing about the campaign is stored here. Because the
 * sheets are direct children, openSheet can find the current one without any record being kept
 * when a sheet opens or closes.
 */
#include "ui/campaign/CampaignSheetHost.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "core/util/DisplayText.h"
#include "ui/app/AppContext.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/campaign/CommonCreditsSheet.h"
#include "ui/campaign/EditCampaignSheet.h"
#include "ui/campaign/NewCampaignSheet.h"
#include "ui/campaign/NewPlayerSheet.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

CampaignSheetHost::CampaignSheetHost(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(&context),
      selected_(new QLabel),
      newCampaign_(new QPushButton(QStringLiteral("New Campaign\u2026"))),
      editCampaign_(new QPushButton(QStringLiteral("Edit Campaign\u2026"))),
      newPlayer_(new QPushButton(QStringLiteral("Add Player\u2026"))),
      commonCredits_(new QPushButton(QStringLiteral("Common Credits\u2026"))) {
    setWindowTitle(QStringLiteral("Campaign Sheets"));
    auto* layout = new QVBoxLayout(this);
    selected_->setTextFormat(Qt::PlainText);
    layout->addWidget(selected_);
    for (QPushButton* button : {newCampaign_, editCampaign_, newPlayer_, commonCredits_})
        layout->addWidget(button);
    layout->addStretch(1);

    connect(newCampaign_, &QPushButton::clicked, this, [this] { openNewCampaignSheet(*context_, this); });
    // The campaign is asked for again at the click, and only its id is handed on, so no pointer
    // from an earlier refresh is relied on.
    connect(editCampaign_, &QPushButton::clicked, this, [this] {
        if (const Campaign* campaign = context_->gamemastering->selectedCampaign())
            openEditCampaignSheet(*context_, campaign->id, this);
    });
    connect(newPlayer_, &QPushButton::clicked, this, [this] { openNewPlayerSheet(*context_, this); });
    connect(commonCredits_, &QPushButton::clicked, this, [this] { openCommonCreditsSheet(*context_, this); });
    // Connected before the first refresh, which fills in the label and the edit button's state
    // that the constructor leaves unset.
    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange&) { refresh(); });
    refresh();
}

// Visibility is tested because a dialog that was closed can remain a child until it is deleted.
QWidget* CampaignSheetHost::openSheet() const {
    for (QDialog* sheet : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (sheet->isVisible())
            return sheet;
    return nullptr;
}

// Runs on every campaign change, whatever its kind, and reads the selection afresh; null gives the
// fallback text and a disabled edit button.
void CampaignSheetHost::refresh() {
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    selected_->setText(campaign ? QStringLiteral("Selected: ") + toQString(displayText(campaign->name)) + QStringLiteral(" (") +
                                      toQString(displayText(campaign->code)) + QStringLiteral(")")
                                : QStringLiteral("No campaign selected"));
    editCampaign_->setEnabled(campaign != nullptr);
}

}  // namespace orv
