#pragma once
// One roster slot of a campaign: who plays whom and which crew roles that Traveller fills; opened,
// the Traveller's detail view (or its editor), the monthly money with the months owed, the bank
// transfer and, when one is due, the study period's EDU check. The row holds the campaign's and
// the Traveller's ids and reads the store and the open universe afresh on every refresh; the
// screen keeps which slot is open and says what a click on the header and the remove button do.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QPointer>
#include <QWidget>

#include "core/campaign/sheets/PlayerRowSession.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace orv {

struct AppContext;
class BankTransferSheet;
class ElidedText;
class MonthsOwedBadge;
class TravellerDetailView;
class TravellerEditingView;

class CampaignPlayerRow : public QWidget {
    Q_OBJECT
public:
    CampaignPlayerRow(AppContext& context, const Uuid& campaignID, const Uuid& travellerID, QWidget* parent = nullptr);
    ~CampaignPlayerRow() override;

    // Who fills each crew role in the roster, as the screen works it out.
    void setCrewRoles(std::map<CrewRole, std::vector<RoleAssignment>> roles);
    // The slot is the open one.
    void setShowInfo(bool show);
    bool showInfo() const { return showInfo_; }
    // The width of the player's name column (150 on the campaign screen).
    void setNameWidth(int width);

    std::function<void()> onToggle;
    std::function<void()> onRemove;

    PlayerRowSession& session() { return *session_; }
    QWidget* header() const { return header_; }
    ElidedText* playerNameLabel() const { return playerName_; }
    QLabel* missingLabel() const { return missing_; }
    ElidedText* travellerNameLabel() const { return travellerName_; }
    ElidedText* subtitleLabel() const { return subtitle_; }
    QLabel* rolesLabel() const { return roles_; }
    QToolButton* removeButton() const { return remove_; }
    QLabel* missingInfoLabel() const { return missingInfo_; }
    // Null unless open (the detail view) or editing (the editor).
    TravellerDetailView* detailView() const { return detail_; }
    TravellerEditingView* editingView() const { return editor_; }
    QWidget* financeBox() const { return finance_; }
    QPushButton* financeButton(FinanceAction action) const { return buttons_[static_cast<std::size_t>(action)]; }
    // The badge beside a tracker's button (not the debt's).
    MonthsOwedBadge* badge(FinanceAction action) const;
    QPushButton* bankButton() const { return bank_; }
    QPushButton* resetButton() const { return reset_; }
    QLabel* messageLabel() const { return message_; }
    QWidget* studyPrompt() const { return study_; }
    QPushButton* passedButton() const { return passed_; }
    QPushButton* failedButton() const { return failed_; }
    BankTransferSheet* bankSheet() const;

    void openBankTransfer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void buildFinance();
    void refresh();
    void showTravellerView();
    void dropTravellerView();
    void setEditing(bool editing);
    void watchUniverse();

    AppContext& context_;
    std::unique_ptr<PlayerRowSession> session_;
    std::map<CrewRole, std::vector<RoleAssignment>> crewRoles_;
    bool showInfo_ = false;
    bool started_ = false;

    QWidget* header_ = nullptr;
    ElidedText* playerName_ = nullptr;
    QLabel* missing_ = nullptr;
    QWidget* travellerColumn_ = nullptr;
    ElidedText* travellerName_ = nullptr;
    ElidedText* subtitle_ = nullptr;
    QLabel* roles_ = nullptr;
    QToolButton* remove_ = nullptr;
    QLabel* chevron_ = nullptr;
    QWidget* info_ = nullptr;
    QLabel* missingInfo_ = nullptr;
    QWidget* traveller_ = nullptr;  // holds the detail view or the editor
    TravellerDetailView* detail_ = nullptr;
    TravellerEditingView* editor_ = nullptr;
    QWidget* finance_ = nullptr;
    std::array<QPushButton*, 5> buttons_{};
    std::array<MonthsOwedBadge*, 4> badges_{};
    QWidget* salaryItem_ = nullptr;  // "Pay Salary" and its badge, for an NPC only
    QPushButton* bank_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* study_ = nullptr;
    QPushButton* passed_ = nullptr;
    QPushButton* failed_ = nullptr;
    QPointer<BankTransferSheet> sheet_;

    ScopedConnection sessionChanged_;
    ScopedConnection storeChanged_;
    ScopedConnection universeChanged_;
};

}  // namespace orv
