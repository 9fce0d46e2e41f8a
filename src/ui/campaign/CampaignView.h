#pragma once
// The campaign screen: a scrolling column of the picker, the selected campaign's line, its
// description, the feedback bar, the controls, the roster and the notes, each section with the
// button that hides or shows it, and the campaign buttons at the bottom. Built afresh each time
// the Campaign tool is chosen, from a CampaignScreenSession.
//
// The roster, notes and controls rows, and the end of the campaign line, are slots: the parts
// that fill them are handed in as `CampaignViewSetup::parts`, each run once at construction with the
// view, and put their widgets into the slot's layout. The frame shows and hides the rows.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QScrollArea>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orv {

struct AppContext;
class CampaignFeedbackBar;
class CampaignLine;
class CampaignPicker;
class CampaignScreenChange;
class CampaignScreenSession;
class CampaignView;
class LegacyPlayerMigration;
class MarkdownLabel;

// What fills the view's slots: run in order at the end of the view's construction.
using CampaignViewPart = std::function<void(CampaignView&)>;
using CampaignViewParts = std::vector<CampaignViewPart>;

// What the registration hands every campaign screen it builds.
struct CampaignViewSetup {
    CampaignViewParts parts;
    // Shared by the screens, so that a migration outlives the screen that began it.
    std::shared_ptr<LegacyPlayerMigration> migration;
};

class CampaignView : public QScrollArea {
    Q_OBJECT
public:
    explicit CampaignView(AppContext& context, const CampaignViewSetup& setup = {}, QWidget* parent = nullptr);
    ~CampaignView() override;

    CampaignScreenSession& session() { return *session_; }
    AppContext& context() const { return context_; }

    // --- slots for the other parts of the screen ---
    // The end of the campaign line, after the ship group (the credits group, the actions menu).
    QHBoxLayout* campaignLineSlot() const;
    // Shown while the controls switch is on and a campaign is selected.
    QVBoxLayout* controlsSlot() const { return controlsSlot_; }
    // Shown while the players switch is on and a campaign is selected.
    QVBoxLayout* rosterSlot() const { return rosterSlot_; }
    // Shown while the notes switch is on and a campaign is selected.
    QVBoxLayout* notesSlot() const { return notesSlot_; }
    // The bottom row's buttons; they change nothing by themselves.
    QPushButton* newCampaignButton() const { return newCampaign_; }
    QPushButton* importBackupButton() const { return importBackup_; }
    QPushButton* deleteCampaignButton() const { return deleteCampaign_; }

    // The parts of the frame, for tests.
    CampaignPicker* picker() const { return picker_; }
    CampaignLine* campaignLine() const { return line_; }
    QLabel* headerPrompt() const { return prompt_; }
    MarkdownLabel* description() const { return description_; }
    CampaignFeedbackBar* feedbackBar() const { return feedback_; }
    QPushButton* sectionToggle(int section) const { return toggles_[section]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply(const CampaignScreenChange& change);
    void refreshRows();
    void refreshHeader();

    AppContext& context_;
    std::unique_ptr<CampaignScreenSession> session_;
    CampaignPicker* picker_;
    QLabel* prompt_;
    CampaignLine* line_;
    QWidget* descriptionRow_;
    MarkdownLabel* description_;
    QWidget* feedbackRow_;
    CampaignFeedbackBar* feedback_;
    QWidget* controlsRow_;
    QVBoxLayout* controlsSlot_;
    QWidget* playersRow_;
    QVBoxLayout* rosterSlot_;
    QWidget* notesRow_;
    QVBoxLayout* notesSlot_;
    QPushButton* toggles_[4];
    QPushButton* newCampaign_;
    QPushButton* importBackup_;
    QPushButton* deleteCampaign_;
};

}  // namespace orv
