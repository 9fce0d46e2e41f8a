#pragma once
// What floats over the star map: the controls panel in the top-leading corner (over the empty
// states too), the "Fit" button in the top-trailing corner and the card of the selected system
// in the bottom-trailing corner. It runs the search, sounds the selection and the beeps, and
// keeps the three in place as the map area changes size.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QObject>

#include <functional>
#include <optional>

class QToolButton;
class QWidget;

namespace orv {

struct AppContext;
class MapControlsPanel;
class StarMapCanvas;
class StarMapSession;
class SystemOverlayCard;
class UniverseChange;

class StarMapOverlays : public QObject {
    Q_OBJECT
public:
    // The overlays become children of `area`, which holds the canvas and the empty states.
    StarMapOverlays(const AppContext& context, StarMapSession& session, QWidget* area, StarMapCanvas* canvas);
    ~StarMapOverlays() override;

    MapControlsPanel* panel() const { return panel_; }
    QToolButton* fitButton() const { return fit_; }
    // The card while one is shown, else null.
    SystemOverlayCard* card() const { return card_; }

    // Runs a search as Return in the search field does.
    void search(const QString& query);

    // The system beep and the selection sound; tests count them instead.
    std::function<void()> beep;
    std::function<void()> selectionSound;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void universeChanged(const UniverseChange& change);
    void refresh();
    void refreshCard();
    void place();
    void stack();

    const AppContext& context_;
    StarMapSession& session_;
    QWidget* area_;
    StarMapCanvas* canvas_;
    MapControlsPanel* panel_;
    QToolButton* fit_;
    SystemOverlayCard* card_ = nullptr;
};

}  // namespace orv
