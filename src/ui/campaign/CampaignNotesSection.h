#pragma once
// The notes section: the header ("Campaign Notes", Add Note, the sort key and direction, Reorder,
// End Session), the search bar, and the list, which makes rows only for what is in view and for
// the open and edited note. The rules are the panel's (CampaignNotesPanel); the rows are made by
// the screen's factory, the new note's row first whatever the search says.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/util/Uuid.h"

#include <functional>

class QBoxLayout;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace orv {

struct AppContext;
class CampaignNotesPanel;
class LazyRowList;
class SharedNoteIDs;

class CampaignNotesSection : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> addNote;
        std::function<void()> reorder;
        std::function<void()> endSession;
        // The row of a note: the new one when `isNew`, else a stored note of the selected campaign.
        std::function<QWidget*(const Uuid& id, bool isNew, QWidget* parent)> makeRow;
    };
    CampaignNotesSection(AppContext& context, CampaignNotesPanel& panel, SharedNoteIDs& ids, Actions actions,
                         QWidget* parent = nullptr);

    QPushButton* addNoteButton() const { return addNote_; }
    QToolButton* numberButton() const { return byNumber_; }
    QToolButton* dateButton() const { return byDate_; }
    QToolButton* directionButton() const { return direction_; }
    QPushButton* reorderButton() const { return reorder_; }
    QPushButton* endSessionButton() const { return endSession_; }
    QLineEdit* searchField() const { return search_; }
    QToolButton* clearSearchButton() const { return clear_; }
    QLabel* emptyLabel() const { return empty_; }
    LazyRowList* list() const { return list_; }

    // The rows follow the panel and the store; call when the shown campaign changed.
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshHeader();
    void placeHeader();

    AppContext* context_;
    CampaignNotesPanel* panel_;
    SharedNoteIDs* ids_;
    Actions actions_;
    QBoxLayout* header_;
    QHBoxLayout* tools_;
    QPushButton* addNote_;
    QButtonGroup* order_;
    QToolButton* byNumber_;
    QToolButton* byDate_;
    QToolButton* direction_;
    QPushButton* reorder_;
    QPushButton* endSession_;
    QLineEdit* search_;
    QToolButton* clear_;
    QLabel* empty_;
    LazyRowList* list_;
};

}  // namespace orv
