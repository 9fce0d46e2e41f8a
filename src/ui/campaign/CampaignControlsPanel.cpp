#include "ui/campaign/CampaignControlsPanel.h"

#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/TravelBlock.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/campaign/CalendarBlockView.h"
#include "ui/campaign/TimeButtonsView.h"
#include "ui/campaign/TravelBlockView.h"
#include "ui/campaign/TravelCheatSheetView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace orv {
namespace {

QFrame* verticalDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

CampaignControlsPanel::CampaignControlsPanel(AppContext& context, CampaignScreenSession& session, QWidget* parent)
    : QWidget(parent),
      context_(context),
      session_(session),
      controls_(std::make_unique<CampaignControls>(session)),
      calendar_(new CalendarBlockView(*controls_, this)),
      timeButtons_(new TimeButtonsView(*controls_, this)),
      travelBlock_(new TravelBlockView(context, *controls_, this)),
      sheetDivider_(verticalDivider(this)) {
    auto* clockColumn = new QWidget(this);
    auto* clock = new QVBoxLayout(clockColumn);
    clock->setContentsMargins(0, 0, 0, 0);
    clock->setSpacing(7);
    clock->addWidget(calendar_);
    clock->addWidget(timeButtons_);
    clock->addStretch(1);
    // 300 points, or the grid's width where a week of seven 30-point days needs more.
    clockColumn->setMinimumWidth(std::max(kClockColumnWidth, clockColumn->sizeHint().width()));
    travelBlock_->setMinimumWidth(kTravelColumnMinWidth);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(clockColumn, 0, Qt::AlignTop);
    row->addWidget(verticalDivider(this));
    row->addWidget(travelBlock_, 0, Qt::AlignTop);
    row->addWidget(sheetDivider_);
    sheetDivider_->hide();
    row->addStretch(1);

    sessionConnection_ = session_.changed.connect([this](const CampaignScreenChange& change) {
        if (change.contains(CampaignScreenField::universe))
            bindUniverse();
        refresh();
    });
    controlsConnection_ = controls_->changed.connect([this] { calendar_->refresh(); });
    bindUniverse();
    refresh();
}

CampaignControlsPanel::~CampaignControlsPanel() {
    // The views hold on to the controls: they go first.
    sessionConnection_.disconnect();
    controlsConnection_.disconnect();
    universeConnection_.disconnect();
    delete calendar_;
    delete timeButtons_;
    delete travelBlock_;
}

// The world row reads the roll of the system from the universe: another campaign's payment there
// shows at once.
void CampaignControlsPanel::bindUniverse() {
    VelmariUniverse* universe = session_.campaignUniverse();
    if (universe == boundUniverse_)
        return;
    boundUniverse_ = universe;
    universeConnection_.disconnect();
    if (universe != nullptr) {
        universeConnection_ = universe->changed.connect([this](const UniverseChange& change) {
            if (change.contains(UniverseField::data))
                travelBlock_->refresh();
        });
    }
}

void CampaignControlsPanel::refresh() {
    bindUniverse();
    calendar_->refresh();
    timeButtons_->refresh();
    travelBlock_->refresh();
    placeCheatSheet();
}

bool CampaignControlsPanel::showsCheatSheet() const { return cheatSheet_ != nullptr && !cheatSheet_->isHidden(); }

void CampaignControlsPanel::placeCheatSheet() {
    const bool shown = showsTravelCheatSheet(width(), session_.showTravelCheatSheet());
    if (shown && cheatSheet_ == nullptr) {
        cheatSheet_ = new TravelCheatSheetView(this);
        auto* row = static_cast<QHBoxLayout*>(layout());
        row->insertWidget(row->indexOf(sheetDivider_) + 1, cheatSheet_, 1, Qt::AlignTop);
    }
    sheetDivider_->setVisible(shown);
    if (cheatSheet_ != nullptr)
        cheatSheet_->setVisible(shown);
}

void CampaignControlsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCheatSheet();
}

}  // namespace orv
