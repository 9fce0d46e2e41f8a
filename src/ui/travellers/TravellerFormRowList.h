#pragma once
// The rows of one of the Traveller form's lists: each row its label and, at its right and dimmed,
// its detail; the row being edited tinted with the accent colour. The list is as tall as its
// rows, so the form's page scrolls instead of the list, and draws only the rows in view (a list
// of a thousand costs what a short one does). A click, or Return or Space on the current row,
// asks to edit it; the context menu ("Edit", "Delete") comes from the mouse, the Menu key or
// Shift+F10. The list only reports what was asked.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QListView>

class QMenu;

namespace orv {

class TravellerRowEditor;

class TravellerFormRowList : public QListView {
    Q_OBJECT
public:
    explicit TravellerFormRowList(const TravellerRowEditor& editor, QWidget* parent = nullptr);

    // Shows the editor's rows again, keeping the current row where it still exists.
    void refresh();
    // The row menu, aimed at `row`: what the context menu shows.
    QMenu* menuFor(int row);
    // The row's rectangle in the coordinates of the list.
    QRect rowRect(int row) const;

    // The page that holds the list scrolls to the row instead of the list itself.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    // `byKeyboard`: Return or Space, so the editor takes the keyboard.
    void editRequested(int row, bool byKeyboard);
    void deleteRequested(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void fitHeight();
    void openMenu(int row, const QPoint& globalPosition);

    class Model;
    Model* model_;
    QMenu* menu_;
    int menuRow_ = -1;
};

}  // namespace orv
