#pragma once
// The "Faction Info" window: the summary panel of one faction in a scroll view, or the "No
// Faction" placeholder. It is opened with the faction's id and reads the faction from the open
// universe each time it changes, so it never shows a stale copy; the window's title is the name.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/util/Uuid.h"

#include <optional>

class QScrollArea;
class QStackedLayout;

namespace orv {

struct AppContext;
class ContentUnavailableView;
class FactionInfoPanel;

class FactionInfoWindow : public QWidget {
    Q_OBJECT
public:
    // `factionID` null: the window was opened without a value.
    FactionInfoWindow(AppContext& context, const Uuid* factionID, QWidget* parent = nullptr);

    bool showsFaction() const;
    FactionInfoPanel* panel() const { return panel_; }
    ContentUnavailableView* placeholder() const { return placeholder_; }
    QString title() const { return title_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void applyTitle();

    AppContext& context_;
    std::optional<Uuid> factionID_;
    QStackedLayout* stack_;
    QScrollArea* scroll_;
    FactionInfoPanel* panel_;
    ContentUnavailableView* placeholder_;
    QString title_;
};

}  // namespace orv
