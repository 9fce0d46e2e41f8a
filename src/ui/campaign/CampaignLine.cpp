/*
 * Shows the selected campaign's name beside its ship controls and moves the name above them when
 * the width is too small. refresh() reads the campaign and the ship choices from the session and
 * rebuilds the picker, while a pick goes back to the session as an entry's design. placeName()
 * runs after each refresh and each resize, because both the text and the width decide the layout.
 */
#include "ui/campaign/CampaignLine.h"

#include "core/app/WindowCatalog.h"
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignScreenRows.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "ui/app/AppContext.h"
#include "ui/app/ElidedText.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace orv {

CampaignLine::CampaignLine(CampaignScreenSession& session, const AppContext& context, QWidget* parent)
    : QWidget(parent), session_(session), context_(context) {
    setObjectName(QStringLiteral("campaignLine"));
    line_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    line_->setContentsMargins(0, 0, 0, 0);
    line_->setSpacing(30);
    name_ = new ElidedText(this);
    name_->setObjectName(QStringLiteral("campaignName"));
    name_->setFont(Theme::titleFont(18));
    line_->addWidget(name_, 1);
    controls_ = new QHBoxLayout;
    controls_->setSpacing(0);
    controls_->addStretch(1);  // with the name above, the controls keep to the right edge
    line_->addLayout(controls_);

    auto* ship = new QHBoxLayout;
    ship->setSpacing(4);
    auto* label = new QLabel(toQString(kShipLabel), this);
    label->setForegroundRole(QPalette::PlaceholderText);
    ship->addWidget(label);
    ships_ = new QComboBox(this);
    ships_->setObjectName(QStringLiteral("campaignShipPicker"));
    ships_->setAccessibleName(toQString(kShipLabel));
    ships_->setFixedWidth(160);
    ships_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    label->setBuddy(ships_);
    ship->addWidget(ships_);
    designer_ = iconToolButton("info.app", QStringLiteral("Open in Ship Designer"), this);
    designer_->setObjectName(QStringLiteral("campaignShipDesignerButton"));
    ship->addWidget(designer_);
    controls_->addLayout(ship);
    controls_->addSpacing(30);

    slot_ = new QHBoxLayout;
    slot_->setContentsMargins(0, 0, 0, 0);
    slot_->setSpacing(30);
    controls_->addLayout(slot_);

    // activated comes only from the user's own choice. The choices are fetched anew, so the index
    // is checked against them in case the list is now shorter than when the picker was filled.
    connect(ships_, &QComboBox::activated, this, [this](int index) {
        const CampaignShipChoices choices = session_.shipChoices();
        if (index < 0 || static_cast<std::size_t>(index) >= choices.entries.size())
            return;
        session_.chooseShip(choices.entries[static_cast<std::size_t>(index)].design);
    });
    // The campaign is read at the click, so the linked design is the current one.
    connect(designer_, &QToolButton::clicked, this, [this] {
        const Campaign* campaign = session_.selectedCampaign();
        if (campaign && campaign->shipDesignID)
            context_.windows->open(windows::shipDesigner, *campaign->shipDesignID);
    });
    refresh();
}

void CampaignLine::refresh() {
    const Campaign* campaign = session_.selectedCampaign();
    name_->setText(campaign ? campaign->name : std::string());
    placeName();
    const CampaignShipChoices choices = session_.shipChoices();
    {
        // Clearing and refilling would announce several index changes; the blocker hides them from
        // anyone listening to the picker.
        const QSignalBlocker blocker(ships_);
        ships_->clear();
        for (const ShipPickerEntry& entry : choices.entries)
            ships_->addItem(toQString(entry.title));
        ships_->setCurrentIndex(static_cast<int>(choices.selected));
    }
    // The picker has a fixed width, so the tooltip gives a long title in full.
    ships_->setToolTip(ships_->currentText());
    designer_->setEnabled(campaign && campaign->shipDesignID);
}

bool CampaignLine::nameAbove() const { return line_->direction() == QBoxLayout::TopToBottom; }

void CampaignLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeName();
}

// A name 200 wide with controls 400 wide needs 201 + 30 + 400 = 631: at 631 it stands beside them,
// at 630 above. The 30 must match the line's spacing in the constructor and below.
void CampaignLine::placeName() {
    const int whole = name_->fontMetrics().horizontalAdvance(name_->text()) + 1;
    const bool fits = whole + 30 + controls_->sizeHint().width() <= width();
    const QBoxLayout::Direction wanted = fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Touches the layout only when the direction changes, as this also runs from resizeEvent() and
    // would otherwise cause needless layout passes.
    if (line_->direction() != wanted) {
        line_->setDirection(wanted);
        line_->setSpacing(fits ? 30 : 6);
    }
}

}  // namespace orv
