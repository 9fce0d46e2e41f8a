#pragma once
// The list screen of one kind of universe record beside its editor: on the left the records,
// then a row that starts a new one; on the right the editor of the chosen row, or a placeholder
// when nothing is chosen. Records are deleted here (context menu "Delete", or the Delete key on
// the chosen row) and created and changed only in the editor. The rules of what is chosen and
// when the editor is rebuilt are RecordListModel's; an area gives the texts, its rows, its
// deletion and its editor, and calls refreshRows() when its records change.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/universe/RecordListModel.h"
#include "core/universe/SaveWatch.h"
#include "core/util/Result.h"

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListView;
class QVBoxLayout;

namespace orv {

class RecordRowsModel;
class SaveMessageLabel;

class RecordListScreen : public QWidget {
    Q_OBJECT
public:
    struct Source {
        RecordListTexts texts;
        // The rows in the order shown, read from the open universe.
        std::function<std::vector<RecordListRow>()> rows;
        // Removes the records with these ids and saves; the watch holds that write.
        std::function<SaveWatch(const std::vector<Uuid>& ids)> deleteRecords;
        // The editor of the record with this id, or of a new record for none.
        std::function<QWidget*(const std::optional<Uuid>& id)> buildEditor;
        // Shown above the list (a filter menu, a search box); none for no header.
        QWidget* header = nullptr;
    };

    explicit RecordListScreen(Source source, QWidget* parent = nullptr);
    ~RecordListScreen() override;

    // Reads the rows again; the chosen row stays chosen by id.
    void refreshRows();
    // For a screen whose words follow the universe (its section header, empty text, new row).
    void setTexts(RecordListTexts texts);
    // What the user does with the list, also reachable by keyboard.
    void chooseRow(int row);
    void clearChoice();
    void deleteRows(const std::vector<std::size_t>& positions);

    const RecordListModel& model() const { return model_; }
    const std::vector<RecordListRow>& rows() const { return rows_; }
    QListView* list() const { return list_; }
    QWidget* detail() const { return detail_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChosenRow();
    void refreshDetail();
    void listChoiceChanged();
    void showContextMenu(const QPoint& position);

    Source source_;
    RecordListModel model_;
    std::vector<RecordListRow> rows_;
    RecordRowsModel* rowsModel_;
    QListView* list_;
    QLabel* header_;
    SaveMessageLabel* message_;
    std::optional<SaveWatch> deletion_;  // the last deletion's write, while it is still to land
    QVBoxLayout* detailLayout_;
    QWidget* detail_ = nullptr;
    std::optional<RecordListSelection> shown_;
    bool syncing_ = false;
};

}  // namespace orv
