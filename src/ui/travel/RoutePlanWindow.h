#pragma once
// The content of the "route-plan" window: the open universe's pinned route, stop by stop and leg
// by leg, beside the main window while the referee runs the trip. Changes nothing; follows the
// pinned route as the route planner replaces it (the window registry builds the content anew for
// another universe). The stops are rows of an item view, so a route of hundreds of stops opens at
// once.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travel/RoutePlanSheet.h"

#include <memory>
#include <optional>

class QLabel;
class QListView;
class QStackedLayout;
class QStandardItemModel;
class QVBoxLayout;

namespace orv {

class ContentUnavailableView;
class VelmariUniverse;

class RoutePlanWindow : public QWidget {
    Q_OBJECT
public:
    // Item roles of the stop rows (the display role holds the title).
    enum Role {
        symbolRole = Qt::UserRole + 1,
        detailRole,
        detailWarnsRole,
        legRole,
    };

    // Shows the pinned route of `universe`, the open one.
    explicit RoutePlanWindow(std::shared_ptr<VelmariUniverse> universe, QWidget* parent = nullptr);
    ~RoutePlanWindow() override;

    bool showsRoute() const;
    ContentUnavailableView* emptyState() const { return empty_; }
    // What is shown, as the core made it (none in the empty state).
    const std::optional<RoutePlanSheet>& sheet() const { return sheet_; }
    QListView* stopList() const { return stops_; }
    QStandardItemModel* stopRows() const { return rows_; }
    // The header's lines as shown: totals, then the ship or the inputs, then the cost lines.
    QStringList headerTexts() const;

private:
    void showPlan();
    void fillHeader();

    std::shared_ptr<VelmariUniverse> universe_;
    std::optional<RoutePlanSheet> sheet_;

    QStackedLayout* stack_;
    ContentUnavailableView* empty_;
    QWidget* planPage_;
    QWidget* header_ = nullptr;
    QVBoxLayout* headerColumn_ = nullptr;
    QListView* stops_ = nullptr;
    QStandardItemModel* rows_ = nullptr;
};

}  // namespace orv
