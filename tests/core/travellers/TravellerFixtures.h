/*
 * Builds Travellers for the tests: one with a name and a few filing details, and one filled widely
 * enough that a field lost in saving or exporting shows up in a comparison.
 */
#pragma once
// Travellers for the tests of the travellers area.

#include "core/travellers/Traveller.h"

#include <string>

namespace orv::testing {

inline Traveller namedTraveller(std::string name, bool npc = false, std::string adventure = {},
                                std::string location = {}) {
    Traveller t;
    t.name = std::move(name);
    t.npc = npc;
    t.adventure = std::move(adventure);
    t.location = std::move(location);
    return t;
}

// A Traveller with something in every list and most fields.
inline Traveller richTraveller() {
    Traveller t;
    t.name = "Jamison";
    t.title = "Scout";
    t.gender = "Male";
    t.age = 34;
    t.str = 9;
    t.dex = 10;
    // Below dex, so a mix-up of base and current values can be noticed.
    t.currentDEX = 8;
    t.int_ = 8;
    t.edu = 6;
    t.psi = 3;
    t.currentPSI = 3;
    // Every call draws new random ids, so a test has to compare against the Traveller it kept, not
    // against a second call.
    t.skills = {{Uuid::random(), "Pilot", "Spacecraft", 2, "flies"}, {Uuid::random(), "Admin", "", 0, ""}};
    t.weapons = {{Uuid::random(), "Snub Pistol", "Zero-G", "3D-3"}};
    t.armour = {{Uuid::random(), "Vacc Suit", "TL12", "+8"}};
    t.equipment = {{Uuid::random(), "Hand Computer", "Computer/1", 2500}};
    t.augments = {{Uuid::random(), "Neural Comm", "", 0}};
    t.resources = {{Uuid::random(), "Ship Share", 2}};
    t.cash = 12500;
    t.pension = 2000;
    t.training.name = "Engineer";
    t.weeks = 3;
    t.notes = "Owes *Marc* a favour.";
    t.pictureName = "";
    t.tasMembership = true;
    t.scoutRank = 1;
    return t;
}

}  // namespace orv::testing
