#pragma once
// The fields of a universe, declared once. Everything that lists them (the change enum, the
// members and accessors of VelmariUniverse, the save-mode table, the file's reader and writer)
// expands ORV_UNIVERSE_FIELDS instead of writing the list out again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// X(name, setter, Type, initial value, change, save, file)
//   Type     what the getter returns; a `records` field keeps a RecordList of its elements
//   initial  the value of a new universe, which is also what a file without the key gets
//   change   value:   notify when the new value differs from the old
//            always:  notify on every assignment
//            records: a list of records with ids; changes name the ids
//            list:    a list whose records have no id; changes name the whole list
//   save     how an edit of the field saves unless the operation or its scope says otherwise
//   file     stored: written under the field's name; lenient: what does not read is kept as
//            it was and written back, never failing the universe; memory: never written
// The order is the order of the universe's fields; the file is written with sorted keys.
#define ORV_UNIVERSE_FIELDS(X)                                                                              \
    X(id, setId, Uuid, Uuid::random(), value, now, stored)                                                  \
    X(name, setName, std::string, std::string(kDefaultName), value, now, stored)                            \
    X(data, setData, std::vector<HexData>, {}, records, now, stored)                                        \
    X(factions, setFactions, std::vector<Faction>, {}, records, now, stored)                                \
    X(factionLists, setFactionLists, std::vector<FactionList>, {}, records, now, stored)                    \
    X(travellers, setTravellers, std::vector<Traveller>, {}, records, now, stored)                          \
    X(rutters, setRutters, std::vector<Rutter>, {}, records, now, stored)                                   \
    X(nebulae, setNebulae, std::vector<Nebula>, {}, records, now, stored)                                   \
    X(regions, setRegions, std::vector<Region>, {}, records, now, stored)                                   \
    X(starmapLabels, setStarmapLabels, std::vector<StarmapLabel>, {}, records, now, stored)                 \
    X(hiddenLabelCategories, setHiddenLabelCategories, std::set<std::string>, {}, value, debounced, stored) \
    X(sectors, setSectors, std::vector<SectorInfo>, {}, list, now, stored)                                  \
    X(customRaces, setCustomRaces, std::vector<std::string>, {}, list, none, stored)                        \
    X(locationShowsSectorCode, setLocationShowsSectorCode, bool, false, value, debounced, stored)           \
    X(tradeMarkets, setTradeMarkets, TradeMarketList, {}, list, now, lenient)                                \
    X(mapViewMode, setMapViewMode, MapViewMode, MapViewMode::referee, value, debounced, stored)             \
    X(mapShowRutters, setMapShowRutters, bool, true, value, debounced, stored)                              \
    X(mapShowRouteDistances, setMapShowRouteDistances, bool, true, value, debounced, stored)                \
    X(mapShowNebulae, setMapShowNebulae, bool, true, value, debounced, stored)                              \
    X(mapShowRegions, setMapShowRegions, bool, true, value, debounced, stored)                              \
    X(mapShowLabels, setMapShowLabels, bool, true, value, debounced, stored)                                \
    X(mapShowSurveyedData, setMapShowSurveyedData, bool, true, value, debounced, stored)                    \
    X(mapShowVelmaris, setMapShowVelmaris, bool, true, value, debounced, stored)                            \
    X(mapShowSathar, setMapShowSathar, bool, true, value, debounced, stored)                                \
    X(mapShowOther, setMapShowOther, bool, true, value, debounced, stored)                                  \
    X(selectedFactionIDs, setSelectedFactionIDs, std::set<Uuid>, {}, value, debounced, stored)              \
    X(mapTransform, setMapTransform, std::optional<MapTransform>, std::nullopt, always, none, stored)       \
    X(mapFilterTradeClasses, setMapFilterTradeClasses, std::set<TradeClass>, {}, value, debounced, stored)  \
    X(pinnedRoute, setPinnedRoute, std::optional<RoutePlan>, std::nullopt, always, none, memory)

namespace orv {

// Which field of a universe changed.
enum class UniverseField : std::uint8_t {
#define ORV_FIELD_ENUMERATOR(name, ...) name,
    ORV_UNIVERSE_FIELDS(ORV_FIELD_ENUMERATOR)
#undef ORV_FIELD_ENUMERATOR
};

#define ORV_FIELD_COUNT_ONE(...) +1
inline constexpr std::size_t kUniverseFieldCount = 0 ORV_UNIVERSE_FIELDS(ORV_FIELD_COUNT_ONE);
#undef ORV_FIELD_COUNT_ONE

// How an edit reaches the file. `fieldDefault` takes the mode of the field's row above (or of
// the innermost edit scope that names one); the others are ordered: when one action edits
// several fields, the strongest mode wins.
enum class SaveMode : std::uint8_t {
    fieldDefault,
    none,       // the change reaches the file with the next save, whatever causes it
    debounced,  // saved 0.4 s after the last such edit
    now,        // saved when the operation, or its outermost edit scope, ends
};

// The edits that save otherwise than their field's row says:
// - a Traveller changed in place from the Travellers list or a campaign player row waits for the
//   debounced save (kTravellerEditedInPlace); every other Traveller change saves at once;
// - a custom race added from the world panel saves nothing, while an import that adds races saves
//   them with the rest of its edit scope (SaveMode::now);
// - a change of the map transform never asks for a save; leaving the star map calls save().
inline constexpr SaveMode kTravellerEditedInPlace = SaveMode::debounced;

enum class FieldChangeKind : std::uint8_t { value, always, records, list };
enum class FieldStorage : std::uint8_t { stored, lenient, memory };

struct UniverseFieldInfo {
    UniverseField field;
    std::string_view key;  // the field's name, which is also its key in the file
    FieldChangeKind change;
    SaveMode save;
    FieldStorage file;
};

inline constexpr std::array<UniverseFieldInfo, kUniverseFieldCount> kUniverseFields = {{
#define ORV_FIELD_INFO(name, setter, Type, initial, change, save, file) \
    {UniverseField::name, #name, FieldChangeKind::change, SaveMode::save, FieldStorage::file},
    ORV_UNIVERSE_FIELDS(ORV_FIELD_INFO)
#undef ORV_FIELD_INFO
}};

constexpr const UniverseFieldInfo& fieldInfo(UniverseField field) {
    return kUniverseFields[static_cast<std::size_t>(field)];
}

constexpr std::string_view toString(UniverseField field) {
    return fieldInfo(field).key;
}

constexpr bool hasRecordIds(UniverseField field) {
    return fieldInfo(field).change == FieldChangeKind::records;
}

}  // namespace orv
