#pragma once
// The content of a "system-travel" window: for the hex at its coordinates, how long a ship flies
// at 1 G to 6 G and a custom thrust to each body's jump point (grouped by star) and between two
// chosen bodies, each time a button that adds it to the selected campaign's date. Follows its
// own hex and the campaign state; "System Not Found" when the hex is gone.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travel/tools/SystemTravel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace orv {

class ContentUnavailableView;
class ElidedText;
class CustomThrustRow;
class TransitSection;
class TravelTimeGrid;

class SystemTravelWindow : public QWidget {
    Q_OBJECT
public:
    // Reads `universe` (the open one) and the campaigns of `campaigns`, both outliving the window.
    SystemTravelWindow(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns,
                       std::optional<GalacticCoordinates> coordinates, QWidget* parent = nullptr);
    ~SystemTravelWindow() override;

    const SystemTravel& travel() const { return *travel_; }
    bool showsSystem() const;
    QString systemName() const;
    QString subtitle() const;
    // Shown instead of the jump groups when no body has a surface to leave from.
    bool showsNoSurface() const;
    // The star headings over the jump groups (empty texts in a one-star system), and their grids.
    QStringList jumpHeadings() const;
    const std::vector<TravelTimeGrid*>& jumpGrids() const { return jumpGrids_; }
    CustomThrustRow* thrust() const { return thrust_; }
    TransitSection* transit() const { return transit_; }

    // What sounds when a time is added; tests count it instead.
    std::function<void()> confirmationSound;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildContent();
    // The hex changed or came or went: every part again.
    void showSystem();
    // The jump groups: rebuilt when the stars or groups differ, else their cells in place.
    void showJumpPoints();
    void rebuildJumpGroups(const std::vector<JumpPointGroup>& groups);
    void orderJumpCells();
    // The subtitle and the cells' states, after a change of the campaigns.
    void showCampaign();
    void timePressed(double seconds);

    std::shared_ptr<VelmariUniverse> universe_;
    Gamemastering& campaigns_;
    std::unique_ptr<SystemTravel> travel_;

    QStackedLayout* stack_;
    ContentUnavailableView* notFound_;
    QScrollArea* scroll_;
    ElidedText* name_ = nullptr;
    QLabel* subtitle_ = nullptr;
    CustomThrustRow* thrust_ = nullptr;
    QLabel* noSurface_ = nullptr;
    QWidget* jumpGroups_ = nullptr;
    QVBoxLayout* jumpColumn_ = nullptr;
    std::vector<QLabel*> jumpHeadings_;
    std::vector<TravelTimeGrid*> jumpGrids_;
    TransitSection* transit_ = nullptr;
};

}  // namespace orv
