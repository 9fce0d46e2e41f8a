#pragma once
// The faction editor's list of assets: two lines per asset (the name with its stealth and
// permission marks, then category, type, hit points and upkeep), a context menu "Delete" on each
// row and the Delete key on the current row. It only reports the deletion asked for.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QListWidget>

#include "core/factions/editing/FactionForm.h"

#include <vector>

namespace orv {

class AssetRowList : public QListWidget {
    Q_OBJECT
public:
    explicit AssetRowList(QWidget* parent = nullptr);

    // Replaces the rows, keeping the current row's position where it still exists; the list is
    // as tall as its rows, so the page scrolls instead of the list.
    void setRows(const std::vector<FactionForm::AssetRow>& rows);

Q_SIGNALS:
    void deleteRowRequested(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace orv
