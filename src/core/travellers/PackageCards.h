#pragma once
// The texts of the package cards: fixed display texts written for the cards (the rules read the
// catalogue's tables, which these only describe).

#include "core/travellers/PackageCatalogue.h"

#include <string_view>

namespace orv::packages {

struct PackageCardText {
    std::string_view title;      // "BELTER"
    std::string_view modifiers;  // "STR-1 DEX+1 EDU-1"
    std::string_view skills;     // "SKILLS: ..."
    std::string_view benefits;   // "BENEFITS: ..."
};

const PackageCardText& cardText(Background background);
const PackageCardText& cardText(Career career);

}  // namespace orv::packages
