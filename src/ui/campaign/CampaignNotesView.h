#pragma once
// The notes section as the campaign screen places it: the section's widgets over the panel's
// rules, each note a CampaignNoteRow, the delete confirmation, Reorder and End Session on the
// selected campaign, and the "New Note" command (Ctrl+N) published while a campaign is selected.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/campaign/screen/CampaignNoteActions.h"
#include "core/campaign/screen/CampaignNotesPanel.h"
#include "core/campaign/sheets/NoteRowSession.h"

#include <cstdint>
#include <memory>

namespace orv {

struct AppContext;
class CampaignNotesSection;

class CampaignNotesView : public QWidget {
    Q_OBJECT
public:
    // `now` stamps a session's end (the system clock when empty).
    CampaignNotesView(AppContext& context, WallClock now = {}, QWidget* parent = nullptr);
    ~CampaignNotesView() override;

    // The day and year the screen's clock shows: the rows mark that day's notes.
    void setCurrentDate(std::int64_t day, std::int64_t year);
    // Another campaign is shown: its pending note, open rows and search keys go.
    void campaignShown();

    void addNote();
    void reorder();
    void endSession();

    CampaignNotesPanel& panel() { return panel_; }
    SharedNoteIDs& ids() { return ids_; }
    CampaignNotesSection* section() const { return section_; }

private:
    QWidget* makeRow(const Uuid& id, bool isNew, QWidget* parent);
    void publishCommand();

    AppContext* context_;
    WallClock now_;
    SharedNoteIDs ids_;
    CampaignNotesPanel panel_;
    CampaignNotesSection* section_;
    std::int64_t day_ = 1;
    std::int64_t year_ = 1105;
};

}  // namespace orv
