#pragma once
// The content of a "world-info" window: the fact sheet of the world its target names, looked up
// again whenever the universe changes, or the "No World" placeholder.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/systems/WorldInfoTarget.h"

#include <memory>
#include <optional>

class QScrollArea;
class QStackedLayout;
class QToolButton;

namespace orv {

class ContentUnavailableView;
class VelmariUniverse;
struct AppContext;

class WorldInfoView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kViewWidth = 335;

    WorldInfoView(AppContext& context, std::optional<WorldInfoTarget> target, QWidget* parent = nullptr);

    bool showsWorld() const;
    QString title() const { return title_; }
    QToolButton* wikiButton() const { return wiki_; }
    QStringList shownTexts() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void applyTitle();

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    std::optional<WorldInfoTarget> target_;
    QStackedLayout* stack_;
    ContentUnavailableView* noWorld_;
    QScrollArea* scroll_;
    QToolButton* wiki_ = nullptr;
    QString title_;
};

}  // namespace orv
