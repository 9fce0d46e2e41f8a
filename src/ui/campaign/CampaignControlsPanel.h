#pragma once
// The campaign screen's controls: the clock column (calendar, clock steps, advances, timed
// actions), a divider, the travel-and-upkeep block and, above 1111 points with the switch on, the
// travel cheat sheet. Every action goes to CampaignControls; the panel redraws from the session.

#include <QWidget>

#include "core/util/Signal.h"

#include <memory>

class QFrame;

namespace orv {

struct AppContext;
class CalendarBlockView;
class CampaignControls;
class CampaignScreenSession;
class TimeButtonsView;
class TravelBlockView;
class TravelCheatSheetView;

class CampaignControlsPanel : public QWidget {
    Q_OBJECT
public:
    CampaignControlsPanel(const AppContext& context, CampaignScreenSession& session, QWidget* parent = nullptr);
    ~CampaignControlsPanel() override;

    CampaignControls& controls() const { return *controls_; }
    CalendarBlockView* calendar() const { return calendar_; }
    TimeButtonsView* timeButtons() const { return timeButtons_; }
    TravelBlockView* travelBlock() const { return travelBlock_; }
    // Null until the sheet is first shown.
    TravelCheatSheetView* cheatSheet() const { return cheatSheet_; }
    bool showsCheatSheet() const;
    // The width the screen measures for its content, which decides whether the cheat sheet fits;
    // until it is told, the panel's own.
    void setMeasuredWidth(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void placeCheatSheet();
    // Beside each other while both columns fit the measured width, the travel block below the
    // clock column when they do not.
    void placeColumns();
    void bindUniverse();

    const AppContext& context_;
    CampaignScreenSession& session_;
    std::unique_ptr<CampaignControls> controls_;
    CalendarBlockView* calendar_;
    TimeButtonsView* timeButtons_;
    TravelBlockView* travelBlock_;
    QWidget* clockColumn_;
    QFrame* columnDivider_;
    QFrame* sheetDivider_;
    TravelCheatSheetView* cheatSheet_ = nullptr;
    ScopedConnection sessionConnection_;
    ScopedConnection controlsConnection_;
    ScopedConnection universeConnection_;
    const void* boundUniverse_ = nullptr;
    int measuredWidth_ = -1;
};

class CampaignView;
// Puts the panel in the campaign screen's controls slot.
void addCampaignControls(CampaignView& view);

}  // namespace orv
