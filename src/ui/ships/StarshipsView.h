#pragma once
// The Starships screen: on the left the saved ships with Import… and New above them; on the
// right the chosen ship's pane, read afresh from its file whenever the selection or the store's
// headers change (every write goes through the store), or "No Ship Selected". The rules are
// StarshipsSession's; this lays them out and forwards input.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/ships/StarshipsSession.h"

#include <memory>
#include <optional>

class QPushButton;
class QScrollArea;

namespace orv {

struct AppContext;
class StarshipDetailView;
class StarshipRowsModel;
class TravellerListView;

class StarshipsView : public QWidget {
    Q_OBJECT
public:
    explicit StarshipsView(AppContext& context, QWidget* parent = nullptr);
    ~StarshipsView() override;

    StarshipsSession& session() { return session_; }
    TravellerListView* list() const { return list_; }
    StarshipRowsModel* rows() const { return model_; }
    QPushButton* importButton() const { return import_; }
    QPushButton* newButton() const { return new_; }
    // What the pane shows now, and the detail view when that is what it shows.
    QWidget* paneContent() const { return pane_; }
    StarshipDetailView* detailView() const { return detail_; }

    // Chooses the ship of that row, as a click does.
    void chooseRow(int row);
    // The row's menu: "Duplicate" and "Delete".
    void showRowMenu(int row, const QPoint& globalPosition);

private:
    void headersChanged();
    void showSelection();
    void selectionChosen();
    void showPane();

    AppContext& context_;
    StarshipsSession session_;
    StarshipRowsModel* model_;
    TravellerListView* list_;
    QPushButton* import_;
    QPushButton* new_;
    QScrollArea* scroll_;
    QWidget* pane_ = nullptr;
    StarshipDetailView* detail_ = nullptr;
    std::optional<SavedShipDesign> shown_;  // the record the pane was built from
    bool syncing_ = false;
};

}  // namespace orv
