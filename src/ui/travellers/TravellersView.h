#pragma once
// The Travellers screen: on the left the list (the crew, then the NPCs with their search, the
// Here/All filter and the order), with Import, Packages and New above it; on the right the pane
// of what is chosen: the detail view, the editor, the package screen or the placeholder. The
// rules are TravellerListSession's; this lays them out and forwards input.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QPointer>
#include <QWidget>

#include "core/travellers/editing/TravellerListSession.h"
#include "core/util/Signal.h"

#include <array>
#include <memory>

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace orv {

struct AppContext;
class TravellerDetailView;
class TravellerListCache;
class TravellerListView;
class TravellerRowDelegate;
class TravellerRowsModel;
class VelmariUniverse;

class TravellersView : public QWidget {
    Q_OBJECT
public:
    // Over the open universe, reading its Travellers through `cache`.
    TravellersView(AppContext& context, std::shared_ptr<TravellerListCache> cache, QWidget* parent = nullptr);
    ~TravellersView() override;

    TravellerListSession& session() { return *session_; }
    TravellerListView* list() const { return list_; }
    TravellerRowsModel* rows() const { return model_; }
    QPushButton* importButton() const { return import_; }
    QPushButton* packagesButton() const { return packages_; }
    QPushButton* newButton() const { return new_; }
    // The search field and the filter controls, while the list has Travellers.
    QLineEdit* searchField() const;
    QPushButton* locationButton() const;
    QAbstractButton* sortButton(TravellerSort sort) const;
    // What the detail pane shows now, and the detail view when that is what it shows.
    QWidget* paneContent() const { return pane_; }
    TravellerDetailView* detailView() const { return detail_; }

    // Chooses the Traveller of that row, as a click does.
    void chooseRow(int row);

private:
    // The widget standing in the row of that kind, while the row is there.
    QWidget* rowWidget(int kind) const;
    void buildRowWidgets();
    void syncRows();
    void showSelection();
    void selectionChosen();
    void showPane();
    void showRowMenu(int row, const QPoint& globalPosition);
    void refreshFilterControls();

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    std::unique_ptr<TravellerListSession> session_;
    TravellerRowsModel* model_;
    TravellerRowDelegate* delegate_;
    TravellerListView* list_;
    QPushButton* import_;
    QPushButton* packages_;
    QPushButton* new_;
    QPointer<QWidget> searchRow_;  // index widgets: the list deletes them with their rows
    QPointer<QWidget> filterRow_;
    QScrollArea* scroll_;
    QWidget* pane_ = nullptr;
    TravellerDetailView* detail_ = nullptr;
    ScopedConnection universeConnection_;
    bool syncing_ = false;
};

}  // namespace orv
