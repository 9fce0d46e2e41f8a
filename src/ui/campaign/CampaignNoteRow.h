#pragma once
// One note of the campaign log: a header line (number, title, markers, date) over, when the
// note is expanded, its content and attached file or, while it is edited, the editor. The
// screen holds which note is expanded and which is edited (SharedNoteIDs) and what follows a
// delete request and a new note's Save and Cancel (NoteRowHost); the row holds only ids and
// reads the store on every refresh. Files dropped anywhere on the row are attached; only local
// files are taken.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/campaign/sheets/NoteRowSession.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QShortcut;
class QTextEdit;

namespace orv {

struct AppContext;
class ElidedText;
class MarkdownLabel;
class NoteDateFields;

class CampaignNoteRow : public QWidget {
    Q_OBJECT
public:
    // What the desktop does with an attached file; by default the default application opens it
    // and the file manager shows it.
    struct Desktop {
        std::function<void(const std::filesystem::path&)> open;
        std::function<void(const std::filesystem::path&)> reveal;
    };

    // A stored note of campaign `campaignID`.
    CampaignNoteRow(AppContext& context, SharedNoteIDs& ids, const Uuid& campaignID, const Uuid& noteID,
                    NoteRowHost host, QWidget* parent = nullptr);
    // A note being added, held by the row until the host takes it.
    CampaignNoteRow(AppContext& context, SharedNoteIDs& ids, const Uuid& campaignID, CampaignNote newNote,
                    NoteRowHost host, QWidget* parent = nullptr);
    ~CampaignNoteRow() override;

    // The day and year of the campaign clock as the screen shows it (the note of that day is
    // marked), and the width of the number column (40 on the campaign screen).
    void setCurrentDate(std::int64_t day, std::int64_t year);
    void setNoteNumberWidth(int width);
    void setDesktop(Desktop desktop);

    NoteRowSession& session() { return *session_; }
    const NoteRowSession& session() const { return *session_; }
    bool isDropTargeted() const { return dropTargeted_; }

    QWidget* header() const { return header_; }
    QLabel* numberLabel() const { return number_; }
    ElidedText* titleLabel() const { return title_; }
    QLineEdit* titleField() const { return titleField_; }
    QLabel* paperclip() const { return paperclip_; }
    QLabel* disclosure() const { return disclosure_; }
    QLabel* calendarMark() const { return calendar_; }
    QLabel* dateLabel() const { return date_; }
    QWidget* expandedPanel() const { return expandedPanel_; }
    MarkdownLabel* contentLabel() const { return content_; }
    QLabel* noContentLabel() const { return noContent_; }
    QPushButton* fileButton() const { return fileButton_; }
    QLabel* fileNotFoundLabel() const { return notFound_; }
    QWidget* editorPanel() const { return editorPanel_; }
    NoteDateFields* dateFields() const { return dateFields_; }
    QTextEdit* contentEditor() const { return contentEditor_; }
    QLabel* draftFileLabel() const { return draftFile_; }
    QPushButton* changeFileButton() const { return changeFile_; }
    QPushButton* removeFileButton() const { return removeFile_; }
    QPushButton* addFileButton() const { return addFile_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* saveButton() const { return save_; }
    // The header's menu ("Edit", "Delete") and the file button's ("Open", "Show in File Manager").
    QMenu* headerMenu() const { return headerMenu_; }
    QMenu* fileMenu() const { return fileMenu_; }

    // The buttons' actions, also for the menus.
    void chooseFile();
    void openLinkedFile();
    void revealLinkedFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void build();
    void refresh();
    void refreshHeader(const CampaignNote& note, NotePresentation shown);
    void refreshExpanded(const CampaignNote& note);
    void refreshEditor();
    void fillEditor();
    void setDropTargeted(bool on);

    AppContext& context_;
    Uuid campaignID_;
    std::unique_ptr<NoteRowSession> session_;
    Desktop desktop_;
    std::int64_t currentDay_ = -1;
    std::int64_t currentYear_ = 0;
    int numberWidth_ = 40;
    bool dropTargeted_ = false;
    bool started_ = false;
    bool editorFilled_ = false;

    QWidget* header_ = nullptr;
    QLabel* number_ = nullptr;
    ElidedText* title_ = nullptr;
    QLineEdit* titleField_ = nullptr;
    QLabel* paperclip_ = nullptr;
    QLabel* disclosure_ = nullptr;
    QLabel* calendar_ = nullptr;
    QLabel* date_ = nullptr;
    QWidget* expandedPanel_ = nullptr;
    MarkdownLabel* content_ = nullptr;
    QLabel* noContent_ = nullptr;
    QWidget* fileLine_ = nullptr;
    QPushButton* fileButton_ = nullptr;
    QLabel* notFound_ = nullptr;
    QWidget* editorPanel_ = nullptr;
    NoteDateFields* dateFields_ = nullptr;
    QTextEdit* contentEditor_ = nullptr;
    QLabel* draftFileIcon_ = nullptr;
    QLabel* draftFile_ = nullptr;
    QPushButton* changeFile_ = nullptr;
    QPushButton* removeFile_ = nullptr;
    QPushButton* addFile_ = nullptr;
    QLabel* dropHint_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    QMenu* headerMenu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QShortcut* escape_ = nullptr;

    ScopedConnection sessionChanged_;
    ScopedConnection focusTitle_;
    ScopedConnection storeChanged_;
};

}  // namespace orv
