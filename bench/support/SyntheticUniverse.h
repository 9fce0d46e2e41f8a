/*
 * Builds universe JSON as text by plain string concatenation, with no JSON library involved. The
 * outermost call creates one generator and passes it by reference through systems, stars and
 * worlds, so each draw moves the shared state on and later ids and figures depend on the draws
 * before them. Adding or dropping a draw therefore changes what follows it.
 */
#pragma once
// The synthetic universe of the benchmarks: deterministic systems written as the universe file
// holds them, one per hex, filling sector after sector.

#include <cstdint>
#include <string>

namespace orv::bench {

// Deterministic pseudo-random numbers, so every run measures the same universe.
struct Lcg {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t next() {
        // Unsigned arithmetic wraps modulo 2^64, which serves as the generator's modulus.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Keeps the top 31 bits, since the low bits of such a generator repeat with short periods.
        return state >> 33;
    }
    // Gives 0 to n - 1; n must be positive, as zero would divide by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

inline std::string uuid(Lcg& r) {
    static const char* hex = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            s += '-';
        // The version digit 4 and variant digit 8 are fixed and take no draw, so an id uses 30
        // draws.
        s += i == 12 ? '4' : i == 16 ? '8' : hex[r.below(16)];
    }
    return s;
}

inline std::string world(Lcg& r, bool mainWorld, int orbit) {
    static const char* ports[] = {"Excellent", "Good", "Routine", "Poor", "Frontier"};
    std::string w = "{\"id\":\"" + uuid(r) + "\",\"name\":\"World " + std::to_string(r.below(100000)) + "\"";
    w += ",\"mainWorld\":" + std::string(mainWorld ? "true" : "false");
    w += ",\"type\":\"planet\",\"sunOrbit\":" + std::to_string(orbit) +
         ",\"satelliteOrbit\":\"0\",\"satellites\":[]";
    // Orbit 3 counts as offset 0: orbits 1, 3, 5 give -2, 0, 2.
    w += ",\"hzOffset\":" + std::to_string(orbit - 3);
    w += ",\"uwp\":{\"starport\":\"" + std::string(ports[r.below(5)]) +
         "\",\"size\":" + std::to_string(1 + r.below(10)) +
         ",\"density\":0.95,\"atmosphere\":" + std::to_string(r.below(16)) +
         ",\"hydrographics\":" + std::to_string(r.below(11)) +
         ",\"population\":" + std::to_string(r.below(11)) + ",\"government\":" + std::to_string(r.below(16)) +
         ",\"lawLevel\":" + std::to_string(r.below(10)) + ",\"techLevel\":\"TL" +
         std::to_string(r.below(16)) +
         "\",\"bases\":[],\"populationMultiplier\":" + std::to_string(1 + r.below(9)) + ",\"tags\":[]}";
    w += ",\"dayLength\":" + std::to_string(10 + r.below(40)) +
         ",\"yearLength\":" + std::to_string(2000 + r.below(20000));
    w += ",\"tideLocked\":false,\"prevalentRace\":\"human\",\"worldTags\":[],\"tradeClasses\":[]";
    w += ",\"notes\":\"Notes about this world, a line or two of referee "
         "text.\",\"image\":\"\",\"factionIDs\":[]}";
    return w;
}

// The index-th system; sectors fill `sectorsWide` to a row, rows of sectors growing downwards.
// `bodies` worlds circle its star, or one to four when it is 0.
inline std::string hex(Lcg& r, int index, int sectorsWide = 1 << 30, int bodies = 0) {
    const int column = 1 + index % 32;
    const int row = 1 + (index / 32) % 40;
    // A sector holds 32 x 40 = 1,280 hexes. Index 1300 gives sector 1, column 21, row 1; with
    // sectorsWide 4, sector 5 lands at X 1, Y -1. The default width exceeds any sector number an
    // int index can reach, so Y stays 0.
    const int sector = index / (32 * 40);
    std::string h = "{\"id\":\"" + uuid(r) +
                    "\",\"coordinates\":{\"sectorX\":" + std::to_string(sector % sectorsWide) +
                    ",\"sectorY\":" + std::to_string(-(sector / sectorsWide)) +
                    ",\"row\":" + std::to_string(row) + ",\"column\":" + std::to_string(column) + "}";
    h += ",\"starSystem\":{\"id\":\"" + uuid(r) + "\",\"name\":\"System " + std::to_string(index) +
         "\",\"stars\":[";
    h += "{\"id\":\"" + uuid(r) +
         "\",\"name\":\"\",\"spectralType\":\"G\",\"temperature\":" + std::to_string(r.below(10)) +
         ",\"luminosity\":\"V\",\"mass\":1.02,\"orbit\":-1,\"worlds\":[";
    const int worlds = bodies > 0 ? bodies : 1 + r.below(4);
    for (int i = 0; i < worlds; ++i) {
        if (i > 0)
            h += ',';
        // The first world is the main one; orbits run 1, 3, 5 and so on.
        h += world(r, i == 0, 1 + i * 2);
    }
    // The total counts only the worlds written above, not the gas giants or belts.
    h += "]}],\"gasGiant\":" + std::to_string(r.below(4)) +
         ",\"planetoidBelts\":" + std::to_string(r.below(3)) +
         ",\"totalNumberOfWorlds\":" + std::to_string(worlds) +
         ",\"velmaris\":true,\"sathar\":false,\"other\":false,\"surveyed\":true},\"notes\":\"\"}";
    return h;
}

// A whole universe file: an id, a name and the systems.
inline std::string universeJson(int systems, int sectorsWide = 1 << 30, int bodies = 0) {
    Lcg r;
    std::string data = "[";
    for (int i = 0; i < systems; ++i) {
        if (i > 0)
            data += ',';
        data += hex(r, i, sectorsWide, bodies);
    }
    data += "]";
    // The file's id is drawn after the systems, so a smaller universe's systems are the first ones
    // of a larger universe with the same other arguments.
    return "{\"id\":\"" + uuid(r) + "\",\"name\":\"Benchmark\",\"data\":" + data + "}";
}

}  // namespace orv::bench
