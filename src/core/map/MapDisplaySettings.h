#pragma once
// The star map's display settings that every universe keeps, with the values of a new universe
// (also the values a file without the key gets).

#include "core/map/MapTransform.h"
#include "core/map/MapViewMode.h"
#include "core/model/TradeClass.h"
#include "core/util/Uuid.h"

#include <optional>
#include <set>
#include <string>

namespace orv {

// The nine layer and awareness switches, for controls that bind one of them generically.
enum class MapSwitch {
    rutters,
    routeDistances,
    nebulae,
    regions,
    labels,
    surveyedData,
    velmaris,
    sathar,
    other
};

struct MapDisplaySettings {
    MapViewMode mapViewMode = MapViewMode::referee;
    bool mapShowRutters = true;
    bool mapShowRouteDistances = true;
    bool mapShowNebulae = true;
    bool mapShowRegions = true;
    bool mapShowLabels = true;
    bool mapShowSurveyedData = true;
    bool mapShowVelmaris = true;
    bool mapShowSathar = true;
    bool mapShowOther = true;
    std::set<Uuid> selectedFactionIDs;
    std::optional<MapTransform> mapTransform;    // none: the fitted view
    std::set<TradeClass> mapFilterTradeClasses;  // systems whose main world lacks one are drawn faded
    std::set<std::string> hiddenLabelCategories;
    bool locationShowsSectorCode = false;

    bool& flag(MapSwitch s) {
        switch (s) {
            case MapSwitch::rutters:
                return mapShowRutters;
            case MapSwitch::routeDistances:
                return mapShowRouteDistances;
            case MapSwitch::nebulae:
                return mapShowNebulae;
            case MapSwitch::regions:
                return mapShowRegions;
            case MapSwitch::labels:
                return mapShowLabels;
            case MapSwitch::surveyedData:
                return mapShowSurveyedData;
            case MapSwitch::velmaris:
                return mapShowVelmaris;
            case MapSwitch::sathar:
                return mapShowSathar;
            case MapSwitch::other:
                return mapShowOther;
        }
        return mapShowOther;
    }
    bool flag(MapSwitch s) const { return const_cast<MapDisplaySettings*>(this)->flag(s); }

    friend bool operator==(const MapDisplaySettings&, const MapDisplaySettings&) = default;
};

}  // namespace orv
