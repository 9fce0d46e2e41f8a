#pragma once
// The players section as the campaign screen places it: the roster section over the screen's
// session, its header's actions (salaries, training, reset, Add Player) each ending with one
// feedback message, and the rows with their removal confirmation.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QPointer>
#include <QWidget>

#include "core/campaign/screen/CrewCoverage.h"

#include <memory>
#include <vector>

namespace orv {

struct AppContext;
struct CampaignPlayer;
class CampaignPlayerRow;
class CampaignRosterSection;
class CampaignScreenSession;

class CampaignRosterView : public QWidget {
    Q_OBJECT
public:
    CampaignRosterView(AppContext& context, CampaignScreenSession& session, QWidget* parent = nullptr);

    void paySalaries();
    void addTrainingWeek();
    void resetMarkers();
    void addPlayer();
    void removePlayer(const CampaignPlayer& entry);

    CampaignRosterSection* section() const { return section_; }

private:
    QWidget* makeRow(const CampaignPlayer& entry, const CrewCoverage& coverage, QWidget* parent);
    void showExpanded();
    void post(const std::string& text);

    AppContext* context_;
    CampaignScreenSession* session_;
    CampaignRosterSection* section_;
    std::vector<QPointer<CampaignPlayerRow>> rows_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // a payment's result finds the view gone
};

}  // namespace orv
