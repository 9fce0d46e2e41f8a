/*
 * Shows the session's campaigns as a row of code buttons and passes a click on as a selection.
 * Button ids are positions in codes_, which links the group, the layout and the session's list.
 * refresh() rebuilds the buttons only when the codes differ, and then marks the selected one; the
 * owner calls it after changes.
 */
#include "ui/campaign/CampaignPicker.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QToolButton>

namespace orv {

CampaignPicker::CampaignPicker(CampaignScreenSession& session, QWidget* parent)
    : QWidget(parent), session_(session), flow_(new FlowLayout(this, 4, 4)), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("campaignPicker"));
    setAccessibleName(QStringLiteral("Campaign"));
    flow_->setContentsMargins(0, 0, 0, 0);
    group_->setExclusive(true);
    // idClicked comes from user clicks only, so the setChecked() calls in refresh() do not select
    // a campaign again.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        // The group gives negative ids to buttons added without one, so the range is checked
        // before indexing.
        if (id >= 0 && id < count())
            session_.selectCampaign(codes_[static_cast<std::size_t>(id)]);  // may rebuild the buttons
    });
    refresh();
}

QAbstractButton* CampaignPicker::button(int index) const { return group_->button(index); }

void CampaignPicker::refresh() {
    std::vector<std::string> codes;
    for (const Campaign& campaign : session_.campaigns().campaigns())
        codes.push_back(campaign.code);
    // Order counts too: A, B becoming B, A rebuilds the buttons, because each id must match its
    // position in codes_.
    if (codes != codes_) {
        for (QAbstractButton* old : group_->buttons()) {
            group_->removeButton(old);
            flow_->removeWidget(old);
            old->hide();
            old->deleteLater();  // the clicked one may still be on the stack
        }
        codes_ = std::move(codes);
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            auto* button = new QToolButton(this);
            button->setText(toQString(codes_[i]));
            button->setCheckable(true);
            button->setAutoRaise(false);
            button->setFont(Theme::titleFont(20));
            button->setFocusPolicy(Qt::StrongFocus);
            group_->addButton(button, static_cast<int>(i));
            flow_->addWidget(button);
        }
    }
    const Campaign* selected = session_.selectedCampaign();
    // The first button with the selected code is the one marked: the first such campaign is the one selected.
    QAbstractButton* mark = nullptr;
    for (std::size_t i = 0; selected && i < codes_.size() && !mark; ++i) {
        if (codes_[i] == selected->code)
            mark = group_->button(static_cast<int>(i));
    }
    // With no campaign selected, or its code not among the buttons, nothing is marked and the
    // button left checked is cleared.
    if (mark) {
        mark->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);  // an exclusive group keeps one checked otherwise
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

}  // namespace orv
