#pragma once
// The Information tool: the statistics of the whole universe, then one collapsible group per
// sector holding its figures and one group per subsector. A group's figures are computed when
// it is first opened; faction rows open the faction window, a race on one world its world window.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/systems/UniverseStatistics.h"

#include <memory>
#include <set>
#include <string>

class QScrollArea;
class QVBoxLayout;

namespace orv {

class CollapsibleSection;
class VelmariUniverse;
struct AppContext;
struct RegionFigures;

class InformationScreen : public QWidget {
    Q_OBJECT
public:
    explicit InformationScreen(AppContext& context, QWidget* parent = nullptr);

    UniverseStatistics& statistics() { return statistics_; }
    // The group of that title anywhere on the screen, or null.
    CollapsibleSection* group(const QString& title) const;

private:
    void rebuild();
    QWidget* figuresWidget(const RegionFigures& figures, const std::string& level);
    CollapsibleSection* lazyGroup(const QString& title, const std::string& key, QFont font,
                                  std::function<QWidget*()> build, QWidget* parent);

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    UniverseStatistics statistics_;
    QScrollArea* scroll_;
    std::set<std::string> expanded_;  // groups the user opened, kept across rebuilds
};

}  // namespace orv
