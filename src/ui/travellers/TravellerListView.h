#pragma once
// The Travellers list: one selection, the cursor keys stepping over the rows that cannot be
// chosen (the section labels, the search and filter rows), and a row's context menu and the
// Delete key asking to delete its Traveller.

#include <QListView>

namespace orv {

class TravellerListView : public QListView {
    Q_OBJECT
public:
    explicit TravellerListView(QWidget* parent = nullptr);

Q_SIGNALS:
    void deleteRequested(int row);
    void contextMenuRequestedForRow(int row, const QPoint& globalPosition);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QModelIndex selectableFrom(int row, int step) const;
};

}  // namespace orv
