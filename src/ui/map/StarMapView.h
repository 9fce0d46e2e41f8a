#pragma once
// The star map screen of the main window's detail area: the drawn map of the open universe, or,
// while no system is visible, the empty state naming why, under its toolbar and overlays. It keeps the map's
// session (input, selection, and the universe's caches it shares) for as long as it is shown and saves the
// universe at once when it goes, if its stored place moved meanwhile. While a worker builds a large universe's index, an empty area
// stands in for the map, which is built when the index arrives.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/map/MapTransform.h"
#include "core/model/GalacticCoordinates.h"

#include <memory>
#include <optional>

class QStackedLayout;
class QVBoxLayout;

namespace orv {

struct AppContext;
class AppRegistry;
class ContentUnavailableView;
class StarMapCanvas;
class StarMapOverlays;
class StarMapCaches;
class StarMapSession;
class VelmariUniverse;

class StarMapView : public QWidget {
    Q_OBJECT
public:
    // Over caches of its own, built now.
    StarMapView(const AppContext& context, QWidget* parent = nullptr);
    // Over the caches of the open universe, kept by the map area between screens.
    StarMapView(const AppContext& context, std::shared_ptr<StarMapCaches> caches, QWidget* parent = nullptr);
    ~StarMapView() override;

    StarMapSession& session() { return *session_; }
    // Null, as are the overlays, while the map waits for a worker's index of a large universe.
    StarMapCanvas* canvas() const { return canvas_; }
    // The controls panel, "Fit" and the system card.
    StarMapOverlays* overlays() const { return overlays_; }
    // The empty state while it is shown, else null.
    ContentUnavailableView* emptyState() const;
    const std::optional<GalacticCoordinates>& selectedCoordinate() const;

private:
    // The map, its empty state and the overlays, once the universe's index can be read.
    void buildMap();
    void refresh();

    const AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    std::shared_ptr<StarMapCaches> caches_;
    std::unique_ptr<StarMapSession> session_;
    QVBoxLayout* layout_;
    QWidget* waiting_ = nullptr;  // in the map's place while a worker builds the index
    QWidget* area_ = nullptr;     // the map or the empty state, under the overlays
    QStackedLayout* stack_ = nullptr;
    StarMapCanvas* canvas_ = nullptr;
    ContentUnavailableView* empty_ = nullptr;
    StarMapOverlays* overlays_ = nullptr;
    QString emptyKey_;
    std::optional<MapTransform> placeOnArrival_;  // the stored place when the screen was built
};

// What the map area adds to the application: the star map screen of the detail area.
void registerMap(AppRegistry& registry);

}  // namespace orv
