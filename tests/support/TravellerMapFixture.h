#pragma once
// A small sector as the Traveller Map service answers for it, written by hand from the
// documented answer shapes: sector (-1, 0) of the service (sector -1, 0 of the universe),
// six worlds, three routes, one free label, two subsector names and two borders.

#include "support/LocalHttpServer.h"

#include <string>

namespace orv::testing {

struct TravellerMapFixture {
    static constexpr const char* kCoordinates = R"({"sx": -1, "sy": 0})";

    static constexpr const char* kAllegiances = R"([
        {"Code": "Im", "Name": "Third Imperium"},
        {"Code": "ImDd", "Name": "Third Imperium, Domain of Deneb"},
        {"Code": "Zh", "Name": "Zhodani Consulate"},
        {"Code": "As", "Name": "Aslan Hierate"}
    ])";

    static std::string sectorTable() {
        return "Sector\tSS\tHex\tName\tUWP\tBases\tRemarks\tZone\tPBG\tAllegiance\tStars\tW\n"
               "Fixm\tA\t0101\tRegina\tA788899-C\tNS\tRi Pa Ph\t\t703\tImDd\tF7 V BD M3 V\t9\n"
               "Fixm\tA\t0102\tJewell\tA8B3531-D\tN\tNi\tA\t201\tIm\tG2 V\t5\n"
               "Fixm\tA\t0201\tEfate\tB646930-D\tS\tHi In (Vargr)6\t\t510\tIm\tK0 V\t\n"
               "Fixm\tA\t0202\tAstrakhan\tC210000-0\t\tBa\t\t003\tIm\tM1 V\t4\n"
               "Fixm\tB\t1205\tHlyueawi\tA897A86-E\t\tHi (Aslan)9\t\t112\tAs\tK2 V\t7\n"
               "Fixm\tB\t1206\tZhdiensh\tB334567-9\t\tNi\tR\t100\tZh\tM0 V\t\n"
               "Fixm\tB\tbad\tNo hex\tA000000-0\t\t\t\t000\t\t\t\n";
    }

    static constexpr const char* kMetadata = R"({
        "Names": [{"Text": "Fixture Marches", "Lang": "en"}],
        "Abbreviation": "Fixm",
        "Routes": [
            {"Start": "0101", "End": "0102", "Allegiance": "Im", "Width": 2},
            {"Start": "0102", "End": "0201"},
            {"Start": "0101", "End": "0140", "EndOffsetX": 1, "Allegiance": "Zh"}
        ],
        "Labels": [{"Text": "Great Rift", "Hex": "1010", "Color": "red", "Size": "large"}],
        "Subsectors": [{"Name": "Regina", "Index": "A"}, {"Name": "Lanth", "Index": "B"}],
        "Borders": [
            {"Path": "0101 0102 0201 0202 0103", "Allegiance": "Im", "Label": "Third Imperium",
             "LabelPosition": "0102", "Color": "#ff0000"},
            {"Path": "1205 1206 1305", "Allegiance": "As", "Color": "yellow"}
        ]
    })";

    // Answers every request of the service for any sector name.
    static void serveAll(LocalHttpServer& server) {
        server.serve("/api/coordinates", {200, kCoordinates});
        server.serve("/t5ss/allegiances", {200, kAllegiances});
        server.serve("/api/sec", {200, sectorTable(), "text/plain; charset=utf-8"});
        server.serve("/api/metadata", {200, kMetadata});
    }
};

}  // namespace orv::testing
