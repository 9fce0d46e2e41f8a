#pragma once
// A short list of rows inside an editor form (the anchors of a region, the hexes of a nebula):
// columns of text, the first and last dimmed, a context menu "Delete" on each row, the Delete
// key for the chosen rows and, when reordering is on, drag and drop or Alt+Up / Alt+Down. The
// list only reports what the user asked; the form changes its rows and hands them back.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QTreeWidget>

#include <vector>

namespace orv {

class EditableRowList : public QTreeWidget {
    Q_OBJECT
public:
    // `columns` texts per row; `numbered`: the first column is a right-aligned position number.
    EditableRowList(int columns, bool numbered, QWidget* parent = nullptr);

    // Replaces the rows, keeping the current row's position where it still exists.
    void setRows(const std::vector<QStringList>& rows);
    void setReorderable(bool reorderable);
    std::vector<int> chosenRows() const;

Q_SIGNALS:
    void deleteRowRequested(int row);                      // the row's context menu
    void deleteRowsRequested(QList<int> rows);             // the Delete key on the chosen rows
    void moveRequested(QList<int> rows, int destination);  // before the row now at `destination`

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool numbered_;
    bool reorderable_ = false;
};

}  // namespace orv
