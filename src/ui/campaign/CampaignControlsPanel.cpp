/*
 * Arranges the clock column, the travel block and the optional cheat sheet, and redraws them from
 * the session. A session change runs the full refresh(), a change in the controls redraws only the
 * calendar, and a change of universe data only the travel block. Whether the columns sit side by
 * side and the sheet appears depends on the width ScreenWidthFollower reports from the campaign
 * screen. The child views refer to the CampaignControls owned here, which fixes the order of
 * construction and teardown.
 */
#include "ui/campaign/CampaignControlsPanel.h"

#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/TravelBlock.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/campaign/CalendarBlockView.h"
#include "ui/campaign/CampaignView.h"
#include "ui/campaign/TimeButtonsView.h"
#include "ui/campaign/TravelBlockView.h"
#include "ui/campaign/TravelCheatSheetView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStyle>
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

// Members are initialised in the header's order, so controls_ must stay declared ahead of the
// three views that receive it here.
CampaignControlsPanel::CampaignControlsPanel(const AppContext& context, CampaignScreenSession& session, QWidget* parent)
    : QWidget(parent),
      context_(context),
      session_(session),
      controls_(std::make_unique<CampaignControls>(session)),
      calendar_(new CalendarBlockView(*controls_, this)),
      timeButtons_(new TimeButtonsView(*controls_, this)),
      travelBlock_(new TravelBlockView(context, *controls_, this)),
      clockColumn_(new QWidget(this)),
      columnDivider_(verticalDivider(this)),
      sheetDivider_(verticalDivider(this)) {
    QWidget* clockColumn = clockColumn_;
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
    row->addWidget(columnDivider_);
    row->addWidget(travelBlock_, 0, Qt::AlignTop);
    row->addWidget(sheetDivider_);
    sheetDivider_->hide();
    row->addStretch(1);

    sessionConnection_ = session_.changed.connect([this](const CampaignScreenChange& change) {
        if (change.contains(CampaignScreenField::universe))
            bindUniverse();
        refresh();
    });
    // The browsed month is read from the controls, not the session, so it needs a signal of its
    // own.
    controlsConnection_ = controls_->changed.connect([this] { calendar_->refresh(); });
    bindUniverse();
    refresh();
}

CampaignControlsPanel::~CampaignControlsPanel() {
    // The views hold on to the controls: they go first.
    sessionConnection_.disconnect();
    // All signals are cut before the first delete, so no handler can reach a view that is already
    // gone.
    controlsConnection_.disconnect();
    universeConnection_.disconnect();
    // Left to the base class, the views would be deleted after controls_, because members are
    // destroyed before QWidget deletes its children. A deleted child leaves its parent's list, so
    // none is deleted twice.
    delete calendar_;
    delete timeButtons_;
    delete travelBlock_;
}

// The world row reads the roll of the system from the universe: another campaign's payment there
// shows at once.
void CampaignControlsPanel::bindUniverse() {
    VelmariUniverse* universe = session_.campaignUniverse();
    // refresh() comes through here every time, so an unchanged universe must cost nothing. The
    // stored pointer is only compared, never followed.
    if (universe == boundUniverse_)
        return;
    boundUniverse_ = universe;
    // Dropped even when the new universe is null, so the former one no longer redraws the travel
    // block.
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
    // Comes after the travel block's refresh, whose new content can change the minimum width the
    // columns are measured by.
    placeColumns();
}

// isHidden() tells whether the sheet itself was hidden, so the answer holds even while the window
// is not on screen.
bool CampaignControlsPanel::showsCheatSheet() const { return cheatSheet_ != nullptr && !cheatSheet_->isHidden(); }

void CampaignControlsPanel::setMeasuredWidth(int width) {
    if (width == measuredWidth_)
        return;
    measuredWidth_ = width;
    placeCheatSheet();
    placeColumns();
}

void CampaignControlsPanel::placeColumns() {
    // The screen's content lies inside its 16-point margins and beside its scroll bar.
    const int available = measuredWidth_ >= 0
                              ? measuredWidth_ - 32 - style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                              : width();
    auto* row = static_cast<QBoxLayout*>(layout());
    // Say the clock column needs 300, the divider 3 and the travel block 400: with spacing 5 that
    // is 713, so 712 available stacks them. While stacked the spacing is 12, so going back takes
    // 727. The cheat sheet's width is not counted.
    const int needed = clockColumn_->minimumWidth() + 2 * row->spacing() + columnDivider_->sizeHint().width() +
                       std::max(kTravelColumnMinWidth, travelBlock_->minimumSizeHint().width());
    const bool stacked = available < needed;
    const QBoxLayout::Direction wanted = stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // Stops here when nothing changes, so a resize does not invalidate the layout each time.
    if (row->direction() == wanted)
        return;
    row->setDirection(wanted);
    row->setSpacing(stacked ? 12 : 5);
    columnDivider_->setVisible(!stacked);
}

void CampaignControlsPanel::placeCheatSheet() {
    const int measured = measuredWidth_ >= 0 ? measuredWidth_ : width();
    const bool shown = showsTravelCheatSheet(measured, session_.showTravelCheatSheet());
    // Built the first time it fits and is switched on; afterwards it is only shown or hidden.
    if (shown && cheatSheet_ == nullptr) {
        cheatSheet_ = new TravelCheatSheetView(this);
        auto* row = static_cast<QHBoxLayout*>(layout());
        cheatSheet_->setMinimumWidth(240);
        cheatSheet_->setMaximumWidth(460);
        // Placed before the trailing stretch. Its factor of 10 against 1 gives it most of the
        // spare width, up to its maximum of 460.
        row->insertWidget(row->indexOf(sheetDivider_) + 1, cheatSheet_, 10, Qt::AlignTop);
    }
    sheetDivider_->setVisible(shown);
    if (cheatSheet_ != nullptr)
        cheatSheet_->setVisible(shown);
}

void CampaignControlsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The panel's own width counts only until setMeasuredWidth() is called; from then on both
    // methods use the stored width.
    placeCheatSheet();
    placeColumns();
}

namespace {

// Tells the panel the screen's width as the screen is resized, as the feedback bar is told.
class ScreenWidthFollower : public QObject {
public:
    // The panel is the parent, so the follower dies with it, and Qt then drops the event filter
    // from the screen.
    ScreenWidthFollower(QWidget* screen, CampaignControlsPanel* panel) : QObject(panel), panel_(panel) {
        screen->installEventFilter(this);
        // Passes on the present width, as the next resize event may be long in coming.
        panel->setMeasuredWidth(screen->width());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            panel_->setMeasuredWidth(static_cast<QResizeEvent*>(event)->size().width());
        return QObject::eventFilter(watched, event);
    }

private:
    CampaignControlsPanel* panel_;
};

}  // namespace

void addCampaignControls(CampaignView& view) {
    auto* panel = new CampaignControlsPanel(view.context(), view.session());
    view.controlsSlot()->addWidget(panel);
    // No pointer is kept, because the panel owns the follower.
    new ScreenWidthFollower(&view, panel);
}

}  // namespace orv
