// The 36 rows of the goods table.

#include "core/trade/TradeGood.h"

#include <initializer_list>

namespace orv {

namespace {

// Short names for the trade classes, so that a table row stays readable. The same name serves in
// two places: in an availability list it is used as the TradeClass it is, and in a DM list it is
// turned into a TradeModifierSubject by the first constructor of Dm.
constexpr TradeClass Ag = TradeClass::agricultural;
constexpr TradeClass As = TradeClass::asteroid;
constexpr TradeClass De = TradeClass::desert;
constexpr TradeClass Fl = TradeClass::fluidOceans;
constexpr TradeClass Ga = TradeClass::garden;
constexpr TradeClass Hi = TradeClass::highPopulation;
constexpr TradeClass Ht = TradeClass::highTechnology;
constexpr TradeClass Ic = TradeClass::iceCapped;
constexpr TradeClass In = TradeClass::industrial;
constexpr TradeClass Lo = TradeClass::lowPopulation;
constexpr TradeClass Lt = TradeClass::lowTechnology;
constexpr TradeClass Na = TradeClass::nonAgricultural;
constexpr TradeClass Ni = TradeClass::nonIndustrial;
constexpr TradeClass Po = TradeClass::poor;
constexpr TradeClass Ri = TradeClass::rich;
constexpr TradeClass Wa = TradeClass::water;

// One element of a DM list as the table writes it. Both constructors are left implicit on purpose
// of the notation: {In, 2} takes the first and {amber, 2} the second, so classes and zones can
// stand side by side in one list, as in the sale DMs of row 62. Making either explicit would stop
// those rows compiling.
struct Dm {
    TradeModifierSubject subject;
    std::int64_t value;
    Dm(TradeClass code, std::int64_t dm) : subject(TradeModifierSubject::code(code)), value(dm) {}
    Dm(TradeModifierSubject zone, std::int64_t dm) : subject(zone), value(dm) {}
};

// These are modifier subjects already, not trade classes, so they fit in a DM list but not in an
// availability list.
constexpr TradeModifierSubject amber = TradeModifierSubject::amber();
constexpr TradeModifierSubject red = TradeModifierSubject::red();

// Copies the list in the order written and does not look for repeated subjects. Each row must
// therefore name a subject once per list, because the equality of TradeModifiers counts on it.
TradeModifiers dms(std::initializer_list<Dm> list) {
    TradeModifiers modifiers;
    for (const Dm& dm : list)
        modifiers.entries.emplace_back(dm.subject, dm.value);
    return modifiers;
}

// Groups two numbers of a row so that they are written together as {2, 10}; row() splits them into
// tonsDice and tonsMultiplier.
struct Tons {
    std::int64_t dice;
    std::int64_t multiplier;
};

// Builds one good from arguments in the order that reads best in the table. The two rarely used
// ones, illegal and bannedAtLawLevel, come last with defaults, so an ordinary row ends at its
// examples. The text, list and modifiers are taken by value and moved on, which spares a second
// copy.
TradeGood row(std::int64_t d66, std::string name, std::vector<TradeClass> availability, Tons tons,
              std::int64_t basePrice, TradeModifiers purchase, TradeModifiers sale, std::string examples,
              bool illegal = false, std::optional<std::int64_t> bannedAtLawLevel = std::nullopt) {
    // The values are matched to the members of TradeGood by position, so this order must follow
    // their declaration. The dice, multiplier and price are all 64-bit integers: swapping two of
    // them would compile and silently give wrong goods.
    return TradeGood{d66,
                     std::move(name),
                     std::move(availability),
                     tons.dice,
                     tons.multiplier,
                     basePrice,
                     std::move(purchase),
                     std::move(sale),
                     illegal,
                     bannedAtLawLevel,
                     std::move(examples)};
}

// Gives the bare flag at the end of a row a name. Row 24 spells out false instead, since it has to
// fill that position to reach the law level after it.
constexpr bool kIllegal = true;

// Rows are listed by ascending code. Both digits run from 1 to 6, so 16 is followed by 21 and the
// table has 6 × 6 = 36 rows. Codes must stay unique: findTradeGood stops at the first match, so a
// second row with the same code could not be found by it. Rows 61 to 65 are the illegal ones, and
// row 24 is the only one with a banned law level, 3.
std::vector<TradeGood> makeTable() {
    // DMs in a list do not add up; the largest that matches counts. A world that is both As and Wa
    // buys row 15 at 2, not at -4 + 2, while one matching As alone gets -4. For row 24 on a red
    // world at law level 8, the sale DM is the larger of 4 and 8 - 3 = 5, so 5. Row 66 has zero
    // tons, zero price and no modifiers, so both its subject DMs are 0 everywhere.
    return {
        row(11, "Common Electronics", {}, {2, 10}, 20000, dms({{In, 2}, {Ht, 3}, {Ri, 1}}),
            dms({{Ni, 2}, {Lt, 1}, {Po, 1}}), "Simple electronics including basic computers up to TL10"),
        row(12, "Common Industrial Goods", {}, {2, 10}, 10000, dms({{Na, 2}, {In, 5}}),
            dms({{Ni, 3}, {Ag, 2}}), "Machine components and spare parts for common machinery"),
        row(13, "Common Manufactured Goods", {}, {2, 10}, 20000, dms({{Na, 2}, {In, 5}}),
            dms({{Ni, 3}, {Hi, 2}}), "Household appliances, clothing and so forth"),
        row(14, "Common Raw Materials", {}, {2, 20}, 5000, dms({{Ag, 3}, {Ga, 2}}), dms({{In, 2}, {Po, 2}}),
            "Metal, plastics, chemicals and other basic materials"),
        row(15, "Common Consumables", {}, {2, 20}, 500, dms({{Ag, 3}, {Wa, 2}, {Ga, 1}, {As, -4}}),
            dms({{As, 1}, {Fl, 1}, {Ic, 1}, {Hi, 1}}), "Food, drink and other agricultural products"),
        row(16, "Common Ore", {}, {2, 20}, 1000, dms({{As, 4}}), dms({{In, 3}, {Ni, 1}}),
            "Ore bearing common metals"),
        row(21, "Advanced Electronics", {In, Ht}, {1, 5}, 100000, dms({{In, 2}, {Ht, 3}}),
            dms({{Ni, 1}, {Ri, 2}, {As, 3}}), "Advanced sensors, computers and other electronics up to TL15"),
        row(22, "Advanced Machine Parts", {In, Ht}, {1, 5}, 75000, dms({{In, 2}, {Ht, 1}}),
            dms({{As, 2}, {Ni, 1}}), "Machine components and spare parts, including gravitic components"),
        row(23, "Advanced Manufactured Goods", {In, Ht}, {1, 5}, 100000, dms({{In, 1}}),
            dms({{Hi, 1}, {Ri, 2}}), "Devices and clothing incorporating advanced technologies"),
        row(24, "Advanced Weapons", {In, Ht}, {1, 5}, 150000, dms({{Ht, 2}}),
            dms({{Po, 1}, {amber, 2}, {red, 4}}),
            "Firearms, explosives, ammunition, artillery and other military-grade weaponry", false, 3),
        row(25, "Advanced Vehicles", {In, Ht}, {1, 5}, 180000, dms({{Ht, 2}}), dms({{As, 2}, {Ri, 2}}),
            "Air/rafts, spacecraft, grav tanks and other vehicles up to TL15"),
        row(26, "Biochemicals", {Ag, Wa}, {1, 5}, 50000, dms({{Ag, 1}, {Wa, 2}}), dms({{In, 2}}),
            "Biofuels, organic chemicals, extracts"),
        row(31, "Crystals & Gems", {As, De, Ic}, {1, 5}, 20000, dms({{As, 2}, {De, 1}, {Ic, 1}}),
            dms({{In, 3}, {Ri, 2}}), "Diamonds, synthetic or natural gemstones"),
        row(32, "Cybernetics", {Ht}, {1, 1}, 250000, dms({{Ht, 1}}), dms({{As, 1}, {Ic, 1}, {Ri, 2}}),
            "Cybernetic components, replacement limbs"),
        row(33, "Live Animals", {Ag, Ga}, {1, 10}, 10000, dms({{Ag, 2}}), dms({{Lo, 3}}),
            "Riding animals, beasts of burden, exotic pets"),
        row(34, "Luxury Consumables", {Ag, Ga, Wa}, {1, 10}, 20000, dms({{Ag, 2}, {Wa, 1}}),
            dms({{Ri, 2}, {Hi, 2}}), "Rare foods, fine liquors"),
        row(35, "Luxury Goods", {Hi}, {1, 1}, 200000, dms({{Hi, 1}}), dms({{Ri, 4}}),
            "Rare or extremely high-quality manufactured goods"),
        row(36, "Medical Supplies", {Ht, Hi}, {1, 5}, 50000, dms({{Ht, 2}}), dms({{In, 2}, {Po, 1}, {Ri, 1}}),
            "Diagnostic equipment, basic drugs, cloning technology"),
        row(41, "Petrochemicals", {De, Fl, Ic, Wa}, {1, 10}, 10000, dms({{De, 2}}),
            dms({{In, 2}, {Ag, 1}, {Lt, 2}}), "Oil, liquid fuels"),
        row(42, "Pharmaceuticals", {As, De, Hi, Wa}, {1, 1}, 100000, dms({{As, 2}, {Hi, 1}}),
            dms({{Ri, 2}, {Lt, 1}}), "Drugs, medical supplies, anagathics, fast or slow drugs"),
        row(43, "Polymers", {In}, {1, 10}, 7000, dms({{In, 1}}), dms({{Ri, 2}, {Ni, 1}}),
            "Plastics and other synthetics"),
        row(44, "Precious Metals", {As, De, Ic, Fl}, {1, 1}, 50000, dms({{As, 3}, {De, 1}, {Ic, 2}}),
            dms({{Ri, 3}, {In, 2}, {Ht, 1}}), "Gold, silver, platinum, rare elements"),
        row(45, "Radioactives", {As, De, Lo}, {1, 1}, 1000000, dms({{As, 2}, {Lo, 2}}),
            dms({{In, 3}, {Ht, 1}, {Ni, -2}, {Ag, -3}}), "Uranium, plutonium, unobtanium, rare elements"),
        row(46, "Robots", {In}, {1, 5}, 400000, dms({{In, 1}}), dms({{Ag, 2}, {Ht, 1}}),
            "Industrial and personal robots and drones"),
        row(51, "Spices", {Ga, De, Wa}, {1, 10}, 6000, dms({{De, 2}}), dms({{Hi, 2}, {Ri, 3}, {Po, 3}}),
            "Preservatives, luxury food additives, natural drugs"),
        row(52, "Textiles", {Ag, Ni}, {1, 20}, 3000, dms({{Ag, 7}}), dms({{Hi, 3}, {Na, 2}}),
            "Clothing and fabrics"),
        row(53, "Uncommon Ore", {As, Ic}, {1, 20}, 5000, dms({{As, 4}}), dms({{In, 3}, {Ni, 1}}),
            "Ore containing precious or valuable metals"),
        row(54, "Uncommon Raw Materials", {Ag, De, Wa}, {1, 10}, 20000, dms({{Ag, 2}, {Wa, 1}}),
            dms({{In, 2}, {Ht, 1}}), "Valuable metals like titanium, rare elements"),
        row(55, "Wood", {Ag, Ga}, {1, 20}, 1000, dms({{Ag, 6}}), dms({{Ri, 2}, {In, 1}}),
            "Hard or beautiful woods and plant extracts"),
        row(56, "Vehicles", {In, Ht}, {1, 10}, 15000, dms({{In, 2}, {Ht, 1}}), dms({{Ni, 2}, {Hi, 1}}),
            "Wheeled, tracked and other vehicles from TL10 or lower"),
        row(61, "Illegal Biochemicals", {Ag, Wa}, {1, 5}, 50000, dms({{Wa, 2}}), dms({{In, 6}}),
            "Dangerous chemicals, extracts from endangered species", kIllegal),
        row(62, "Cybernetics, Illegal", {Ht}, {1, 1}, 250000, dms({{Ht, 1}}),
            dms({{As, 4}, {Ic, 4}, {Ri, 8}, {amber, 6}, {red, 6}}),
            "Combat cybernetics, illegal enhancements", kIllegal),
        row(63, "Drugs, Illegal", {As, De, Hi, Wa}, {1, 1}, 100000, dms({{As, 1}, {De, 1}, {Ga, 1}, {Wa, 1}}),
            dms({{Ri, 6}, {Hi, 6}}), "Addictive drugs, combat drugs", kIllegal),
        row(64, "Luxuries, Illegal", {Ag, Ga, Wa}, {1, 1}, 50000, dms({{Ag, 2}, {Wa, 1}}),
            dms({{Ri, 6}, {Hi, 4}}), "Debauched or addictive luxuries", kIllegal),
        row(65, "Weapons, Illegal", {In, Ht}, {1, 5}, 150000, dms({{Ht, 2}}),
            dms({{Po, 6}, {amber, 8}, {red, 10}}), "Weapons of mass destruction, naval weapons", kIllegal),
        row(66, "Exotics", {}, {0, 0}, 0, {}, {},
            "Alien relics, prototype technology, unique plant or animal life, priceless treasures"),
    };
}

}  // namespace

// Hands out the one shared table by const reference, so callers need not copy it. Pointers that
// findTradeGood returns from it stay valid as long as the table does, since nothing changes it
// after it is built.
const std::vector<TradeGood>& TradeGood::all() {
    // A function-local static: the first caller builds it, on whichever thread, and every other
    // caller waits until it is complete.
    static const std::vector<TradeGood> table = makeTable();
    return table;
}

}  // namespace orv
