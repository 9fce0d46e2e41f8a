/*
 * Shows the selected campaign's common credits in an editable field and passes button and menu
 * clicks to callbacks supplied by the owner. A committed amount goes through typed() into a store
 * edit. Changes reported by the store lead back to refresh(), which is also called once at the end
 * of construction to fill the widgets. The context is kept as a bare pointer, so it must outlive
 * the widget.
 */
#include "ui/campaign/CampaignCreditsGroup.h"

#include "core/campaign/Gamemastering.h"
#include "ui/app/AppContext.h"
#include "ui/app/Icons.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WholeNumberField.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace orv {

CampaignCreditsGroup::CampaignCreditsGroup(AppContext& context, Actions actions, QWidget* parent)
    : QWidget(parent), context_(&context), actions_(std::move(actions)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    sheetButton_ = new QPushButton(tr("Common Credits"), this);
    sheetButton_->setFlat(true);
    sheetButton_->setForegroundRole(QPalette::PlaceholderText);
    // An empty std::function throws when called, so an action the owner left out is tested for and
    // skipped.
    connect(sheetButton_, &QPushButton::clicked, this, [this] {
        if (actions_.commonCredits)
            actions_.commonCredits();
    });
    row->addWidget(sheetButton_);

    field_ = new WholeNumberField(this);
    field_->setFixedWidth(90);
    field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field_->setAccessibleName(tr("Common Credits"));
    connect(field_, &WholeNumberField::valueEdited, this, &CampaignCreditsGroup::typed);
    row->addWidget(field_);

    menuButton_ = new QToolButton(this);
    menuButton_->setText(tr("Actions"));
    menuButton_->setIcon(Icons::icon("ellipsis.circle"));
    menuButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuButton_);
    menu->addAction(tr("Edit"), this, [this] {
        if (actions_.edit)
            actions_.edit();
    });
    menu->addAction(tr("Export Backup..."), this, [this] {
        if (actions_.exportBackup)
            actions_.exportBackup();
    });
    menuButton_->setMenu(menu);
    row->addWidget(menuButton_);

    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange&) { refresh(); });
    refresh();
}

// With no campaign selected the field is disabled but keeps its last amount, since setValue() is
// skipped.
void CampaignCreditsGroup::refresh() {
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    field_->setEnabled(campaign != nullptr);
    sheetButton_->setEnabled(campaign != nullptr);
    if (campaign)
        field_->setValue(campaign->commonCredits);  // leaves text being typed alone
}

// Looks up the campaign at the moment of commit, so the amount goes to the one selected now; with
// none selected it is dropped.
void CampaignCreditsGroup::typed(qint64 value) {
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    if (!campaign)
        return;
    // qint64 and std::int64_t may be different types of equal width, so the value is converted
    // once and captured by copy.
    const std::int64_t credits = value;
    (void)context_->gamemastering->edit(campaign->id, [credits](Campaign& c) { c.commonCredits = credits; });
}

}  // namespace orv
