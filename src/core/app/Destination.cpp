/*
 * Gives each kind of destination its own text. ControlViewModel::detailIdentity() builds on these
 * texts, so two kinds sharing one would no longer be told apart there.
 */
#include "core/app/Destination.h"

namespace orv {

std::string_view toString(Destination::Kind kind) {
    using K = Destination::Kind;
    // Has no default case, which lets a compiler warn when a new kind is added without its text.
    switch (kind) {
        case K::generator: return "generator";
        case K::systems: return "systems";
        case K::importTravellerMap: return "importTravellerMap";
        case K::importExportSEC: return "importExportSEC";
        case K::starmap: return "starmap";
        case K::rutters: return "rutters";
        case K::routePlanner: return "routePlanner";
        case K::nebulae: return "nebulae";
        case K::regions: return "regions";
        case K::labels: return "labels";
        case K::starships: return "starships";
        case K::travellers: return "travellers";
        case K::trade: return "trade";
        case K::factionLists: return "factionLists";
        case K::newFaction: return "newFaction";
        case K::faction: return "faction";
        case K::information: return "information";
        case K::campaign: return "campaign";
    }
    // Reached only by a value outside the enumerators, which is read as the star map.
    return "starmap";
}

}  // namespace orv
