#pragma once
// The read-only page about one faction, at a fixed width: header with the wiki button, category
// and colour, home hex, ratings, FacCreds, tags, description, assets and notes. It shows the
// texts of a FactionSummary and reports the wiki button.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/factions/editing/FactionSummary.h"

class QToolButton;
class QVBoxLayout;

namespace orv {

class FactionInfoPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kViewWidth = 335;

    explicit FactionInfoPanel(int viewWidth = kViewWidth, QWidget* parent = nullptr);

    // Builds the page afresh for `summary`.
    void show(const FactionSummary& summary);
    // Null for a faction without a name.
    QToolButton* wikiButton() const { return wiki_; }
    // Every text on the page, top to bottom (for tests and accessibility checks).
    QStringList shownTexts() const;

Q_SIGNALS:
    void wikiLookupRequested();

private:
    int viewWidth_;
    QVBoxLayout* column_;
    QToolButton* wiki_ = nullptr;
};

}  // namespace orv
