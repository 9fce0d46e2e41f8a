#pragma once
// The content of a "system-travel" window: for the hex at its coordinates, how long a ship flies
// at 1 G to 6 G and a custom thrust to each body's jump point (grouped by star) and between two
// chosen bodies, each time a button that adds it to the selected campaign's date. Follows its
// own hex and the campaign state; "System Not Found" when the hex is gone.

#include "ui/travel/TravelWindowFrame.h"

#include "core/travel/tools/SystemTravel.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace orv {

class CustomThrustRow;
class TransitSection;
class TravelTimeGrid;

class SystemTravelWindow : public TravelWindowFrame {
    Q_OBJECT
public:
    SystemTravelWindow(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns,
                       std::optional<GalacticCoordinates> coordinates, QWidget* parent = nullptr);
    ~SystemTravelWindow() override;

    const SystemTravel& travel() const { return *travel_; }
    // Shown instead of the jump groups when no body has a surface to leave from.
    bool showsNoSurface() const;
    // The star headings over the jump groups (empty texts in a one-star system), and their grids.
    QStringList jumpHeadings() const;
    const std::vector<TravelTimeGrid*>& jumpGrids() const { return jumpGrids_; }
    CustomThrustRow* thrust() const { return thrust_; }
    TransitSection* transit() const { return transit_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildJumpSection();
    // The hex changed or came or went: every part again.
    void showSystem();
    // The jump groups: rebuilt when their number changed, else their cells in place.
    void showJumpPoints();
    void rebuildJumpGroups(const std::vector<JumpPointGroup>& groups);
    void orderJumpCells();
    // The subtitle and the cells' states, after a change of the campaigns.
    void showCampaign();

    std::unique_ptr<SystemTravel> travel_;
    CustomThrustRow* thrust_;
    QLabel* noSurface_ = nullptr;
    QWidget* jumpGroups_ = nullptr;
    QVBoxLayout* jumpColumn_ = nullptr;
    std::vector<QLabel*> jumpHeadings_;
    std::vector<TravelTimeGrid*> jumpGrids_;
    TransitSection* transit_ = nullptr;
};

}  // namespace orv
