#pragma once
// Plays the campaign screen's part for the row tests: the notes of one campaign in number order,
// each a CampaignNoteRow sharing the expanded and edited ids, Add Note with its pending note, and
// what follows a delete request, a new note's Save and its Cancel; then the roster, one
// CampaignPlayerRow per slot, with the one open slot (by Traveller id) and the removal.

#include <QWidget>

#include "core/campaign/CrewRole.h"
#include "core/campaign/sheets/NoteRowSession.h"

#include <map>

#include <optional>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace orv {

struct AppContext;
class CampaignNoteRow;
class CampaignPlayerRow;

class CampaignRowsHost : public QWidget {
public:
    CampaignRowsHost(AppContext& context, const Uuid& campaignID, QWidget* parent = nullptr);

    SharedNoteIDs ids;
    std::optional<CampaignNote> pending;
    std::vector<CampaignNote> deleteRequests;
    std::int64_t currentDay = 1;
    std::int64_t currentYear = 1105;

    QPushButton* addNoteButton() const { return addNote_; }
    // Add Note: the next number, the campaign's date, editing at once.
    void addNote();
    CampaignNoteRow* noteRow(const Uuid& noteID) const;
    CampaignNoteRow* pendingRow() const { return pendingRow_; }
    const std::vector<CampaignNoteRow*>& noteRows() const { return noteRows_; }

    std::optional<Uuid> openSlot;
    std::map<CrewRole, std::vector<RoleAssignment>> crewRoles;
    CampaignPlayerRow* playerRow(const Uuid& travellerID) const;
    const std::vector<CampaignPlayerRow*>& playerRows() const { return playerRows_; }

private:
    void rebuildNotes();
    void rebuildRoster();
    std::vector<Uuid> rosterIDs() const;

    AppContext& context_;
    Uuid campaignID_;
    QPushButton* addNote_;
    QVBoxLayout* notes_;
    QVBoxLayout* roster_;
    std::vector<CampaignPlayerRow*> playerRows_;
    std::vector<Uuid> shownRoster_;
    std::vector<CampaignNoteRow*> noteRows_;
    CampaignNoteRow* pendingRow_ = nullptr;
    ScopedConnection storeChanged_;
};

}  // namespace orv
