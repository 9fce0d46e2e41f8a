#pragma once
// The route planner's results: "Choose Two Systems", "Planning…" or "No Route" while there is no
// route; otherwise the summary with "Open in Window", the cost lines, the campaign buttons with
// their message, and a row per stop with the jump that leaves it. Shows what the session made.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travel/tools/RouteBooking.h"

#include <cstdint>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orv {

class ContentUnavailableView;
class RoutePlannerSession;

class RouteResultsView : public QWidget {
    Q_OBJECT
public:
    explicit RouteResultsView(RoutePlannerSession& session, QWidget* parent = nullptr);

    // Shows the session's results as they are now.
    void refresh();
    // Only the campaign buttons and their message (the campaigns or the universe changed).
    void refreshActions();

    bool showsRoute() const;
    // "No Route" while the plan failed, else "Choose Two Systems".
    ContentUnavailableView* emptyState() const;
    QPushButton* openInWindowButton() const { return openInWindow_; }
    // The campaign buttons, left to right.
    const std::vector<QPushButton*>& actionButtons() const { return actionButtons_; }
    // Each stop's lines as shown (title, detail, processing, leg), for the tests and the tool tips.
    QStringList stopTexts() const;

Q_SIGNALS:
    void openInWindowPressed();

private:
    void buildRoute();
    void showPage(QWidget* page);

    RoutePlannerSession& session_;
    QWidget* current_ = nullptr;  // the page shown
    ContentUnavailableView* choose_;
    ContentUnavailableView* noRoute_;
    QLabel* planning_;
    QWidget* route_;
    QHBoxLayout* summary_;
    QPushButton* openInWindow_;
    QVBoxLayout* costs_;
    QWidget* actions_;
    QHBoxLayout* actionRow_;
    QLabel* feedback_;
    QVBoxLayout* stops_;
    std::vector<QPushButton*> actionButtons_;
    std::vector<RouteActionButton> shownActions_;
    std::optional<std::uint64_t> shownVersion_;  // the session's results drawn last
    QStringList stopTexts_;
};

}  // namespace orv
