#pragma once
// The players section: the header of roster-wide actions (the salaries due, the missing crew
// roles, a week of training, the reset, Add Player) over one of three bodies: the roster's rows
// in name order, "Loading roster…" while the campaign's universe is being read, or the line that
// its universe is missing. The crew coverage is computed once per change of the roster or of its
// Travellers and handed to every row; rows are made by the screen's factory.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/campaign/screen/CrewCoverage.h"
#include "core/campaign/screen/RosterAvailability.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orv {

struct AppContext;
class ContentUnavailableView;
class VelmariUniverse;
struct CampaignPlayer;

class CampaignRosterSection : public QWidget {
    Q_OBJECT
public:
    struct Sources {
        // Which body shows for the selected campaign.
        std::function<RosterAvailability()> body;
        // The campaign's universe while it is the open one; null otherwise.
        std::function<VelmariUniverse*()> universe;
    };
    struct Actions {
        std::function<void()> paySalaries;
        std::function<void()> addTrainingWeek;
        std::function<void()> resetMarkers;
        std::function<void()> addPlayer;
        // The row of a roster entry (by its Traveller), given the crew coverage.
        std::function<QWidget*(const CampaignPlayer& entry, const CrewCoverage& coverage, QWidget* parent)> makeRow;
        // Hands a row made before the coverage as it is now; rows follow their entry themselves.
        std::function<void(QWidget* row, const CrewCoverage& coverage)> updateRow;
    };
    CampaignRosterSection(AppContext& context, Sources sources, Actions actions, QWidget* parent = nullptr);

    QPushButton* salariesButton() const { return salaries_; }
    QLabel* missingRolesCaption() const { return missing_; }
    QPushButton* trainingButton() const { return training_; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* addPlayerButton() const { return addPlayer_; }
    QWidget* loadingBody() const { return loading_; }
    QWidget* missingBody() const { return missingUniverse_; }
    ContentUnavailableView* emptyBody() const { return empty_; }
    QWidget* rowsBody() const { return rows_; }
    const CrewCoverage& coverage() const { return coverage_; }
    RosterAvailability shownBody() const { return shown_; }

    // Everything again (the campaign, its universe or the open universe changed).
    void refresh();

private:
    void rebuildRows();
    void refreshHeader();
    void bindUniverse();

    AppContext* context_;
    Sources sources_;
    Actions actions_;
    QPushButton* salaries_;
    QLabel* missing_;
    QPushButton* training_;
    QPushButton* reset_;
    QPushButton* addPlayer_;
    QStackedWidget* bodies_;
    QWidget* loading_;
    QWidget* missingUniverse_;
    ContentUnavailableView* empty_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    CrewCoverage coverage_;
    std::vector<Uuid> shownOrder_;  // the rows' Travellers, in row order
    std::vector<QWidget*> rowWidgets_;
    RosterAvailability shown_ = RosterAvailability::ready;
    ScopedConnection universeConnection_;
    VelmariUniverse* boundUniverse_ = nullptr;
};

}  // namespace orv
