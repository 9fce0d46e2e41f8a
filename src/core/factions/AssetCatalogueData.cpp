// Generated from the standard asset tables; edit the tables, not this file.
#include "core/factions/AssetCatalogue.h"

#include <utility>

namespace orv {

namespace {

// Builds one row of the tables below, with the parameters in the order in which AssetTemplate
// declares its fields. Rating, cost and hit points are neighbours of the same type, as are the
// attack and counter texts and the two flags, so swapped arguments still compile and give a wrong
// asset. In the Security Personnel row, 1, 2, 3 means rating 1, cost 2 and 3 hit points. The
// function checks no values; a row is stored exactly as given.
AssetTemplate make(std::string name, AssetCategory category, std::int64_t ratingRequired, std::int64_t cost,
                   std::int64_t hp, TechnologyLevel tl, AssetType type, std::string attack, std::string counter,
                   std::int64_t maintenance, bool requiresPermission, bool startsStealthed, std::string note) {
    // The braces fill the fields by position, so a field added to, removed from or moved within
    // AssetTemplate needs the same change here and in the parameter list, and in the rows if the
    // parameters change. The strings arrive by value and are moved on, which saves a second copy
    // of each text.
    return AssetTemplate{std::move(name), category, ratingRequired, cost, hp, tl, type, std::move(attack),
                         std::move(counter), maintenance, requiresPermission, startsStealthed, std::move(note)};
}

}  // namespace

// Returns the Force rows, sorted by the rating they require, from 1 up to 8. Cost does not decide
// the order within a rating: at rating 2, Elite Skirmishers at cost 5 come before Hardened
// Personnel at cost 4. standardAssets() puts this list first and keeps its order, so moving a row
// here also moves it in the joined catalogue and in the filtered one.
const std::vector<AssetTemplate>& AssetTemplate::forceAssetTemplates() {
    // The static list is built on the first call, and the language makes that initialisation
    // happen once even if several threads arrive together. Each row names its category itself,
    // because standardAssets(category) filters on that field and not on the list a row came from.
    // The name doubles as the identity returned by id(), so it has to stay unique across all three
    // lists, and renaming a row changes its id. An empty string means that the row has no text for
    // that attack, counter or note.
    static const std::vector<AssetTemplate> templates{
        make("Security Personnel", AssetCategory::force, 1, 2, 3, TechnologyLevel::tl0, AssetType::militaryUnit, "Force vs. Force, 1d3+1 dmg", "1d4", 0, false, false, ""),
        make("Hitmen", AssetCategory::force, 1, 2, 1, TechnologyLevel::tl0, AssetType::specialForces, "Force vs. Cunning, 1d6 dmg", "", 0, false, false, ""),
        make("Militia Unit", AssetCategory::force, 1, 4, 4, TechnologyLevel::tl3, AssetType::militaryUnit, "Force vs. Force, 1d6 dmg", "1d4+1", 0, true, false, ""),
        make("Heavy Drop Assets", AssetCategory::force, 2, 4, 6, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Action: move one non-Starship asset (itself included) up to one hex for 1 FacCred."),
        make("Elite Skirmishers", AssetCategory::force, 2, 5, 5, TechnologyLevel::tl4, AssetType::militaryUnit, "Force vs. Force, 2d4 dmg", "1d4+1", 0, true, false, ""),
        make("Hardened Personnel", AssetCategory::force, 2, 4, 4, TechnologyLevel::tl3, AssetType::specialForces, "", "1d4+1", 0, false, false, ""),
        make("Guerilla Populace", AssetCategory::force, 2, 4, 6, TechnologyLevel::tl0, AssetType::militaryUnit, "Force vs. Cunning, 1d4+1 dmg", "", 0, false, false, ""),
        make("Zealots", AssetCategory::force, 3, 6, 4, TechnologyLevel::tl0, AssetType::specialForces, "Force vs. Force, 2d6 dmg", "2d6", 0, false, false, "Suffer 1d4 damage after each successful attack and each counterattack they make."),
        make("Cunning Trap", AssetCategory::force, 3, 5, 2, TechnologyLevel::tl0, AssetType::tactics, "", "1d6+3", 0, false, false, ""),
        make("Counterintel Unit", AssetCategory::force, 3, 6, 4, TechnologyLevel::tl4, AssetType::specialForces, "Cunning vs. Cunning, 1d4+1 dmg", "1d6", 0, false, false, ""),
        make("Beachhead Landers", AssetCategory::force, 4, 10, 10, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Action: move any number of assets on this world (itself included) up to one hex, 1 FacCred each."),
        make("Extended Theater", AssetCategory::force, 4, 10, 10, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Action: move one non-Starship asset (itself included) between worlds within two hexes for 1 FacCred."),
        make("Strike Fleet", AssetCategory::force, 4, 12, 8, TechnologyLevel::tl4, AssetType::starship, "Force vs. Force, 2d6 dmg", "1d8", 0, false, false, "Action: move up to one hex."),
        make("Postech Infantry", AssetCategory::force, 4, 8, 12, TechnologyLevel::tl4, AssetType::militaryUnit, "Force vs. Force, 1d8 dmg", "1d8", 0, true, false, ""),
        make("Blockade Fleet", AssetCategory::force, 5, 10, 8, TechnologyLevel::tl4, AssetType::starship, "Force vs. Wealth, 1d6 dmg", "", 0, false, false, "A successful attack also steals 1d4 FacCreds from the target (once per faction per turn). Action: move up to one hex."),
        make("Pretech Logistics", AssetCategory::force, 5, 14, 6, TechnologyLevel::tl0, AssetType::facility, "", "", 0, false, false, "Action: buy one Force asset needing up to TL5 on this world at 1.5× cost (rounded up); one per turn."),
        make("Psychic Assassins", AssetCategory::force, 5, 12, 4, TechnologyLevel::tl4, AssetType::specialForces, "Cunning vs. Cunning, 2d6+2 dmg", "", 0, false, true, "Bought already stealthed."),
        make("Pretech Infantry", AssetCategory::force, 6, 20, 16, TechnologyLevel::tl5, AssetType::militaryUnit, "Force vs. Force, 2d8 dmg", "2d8+2", 0, true, false, ""),
        make("Planetary Defenses", AssetCategory::force, 6, 18, 20, TechnologyLevel::tl4, AssetType::facility, "", "2d6+6", 0, false, false, "Defends only against attacks made by Starship-type assets."),
        make("Gravtank Formation", AssetCategory::force, 6, 25, 14, TechnologyLevel::tl4, AssetType::militaryUnit, "Force vs. Force, 2d10+4 dmg", "1d10", 0, true, false, ""),
        make("Deep Strike Landers", AssetCategory::force, 7, 25, 10, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Action: move one non-Starship asset (itself included) between worlds within three hexes for 2 FacCreds, even against the local government's wishes."),
        make("Integral Protocols", AssetCategory::force, 7, 20, 10, TechnologyLevel::tl5, AssetType::facility, "", "2d8+2", 0, false, false, "Defends only against attacks on Cunning, and adds an extra die to the defense roll."),
        make("Space Marines", AssetCategory::force, 7, 30, 16, TechnologyLevel::tl4, AssetType::militaryUnit, "Force vs. Force, 2d8+2 dmg", "2d8", 0, false, false, "Action: move up to one hex, with or without government permission."),
        make("Capital Fleet", AssetCategory::force, 8, 40, 30, TechnologyLevel::tl4, AssetType::starship, "Force vs. Force, 3d10+4 dmg", "3d8", 2, true, false, "Action: move up to three hexes. Permission is needed to build one, not to bring it into a system."),
    };
    // The reference stays valid until static objects are destroyed at program exit, so callers may
    // keep it without copying. Six rows here require permission: Militia Unit, Elite Skirmishers,
    // Postech Infantry, Pretech Infantry, Gravtank Formation and Capital Fleet. Capital Fleet is
    // also the one Force row with maintenance, at 2, and Psychic Assassins is the one row in the
    // three lists that starts stealthed.
    return templates;
}

// Returns the Cunning rows, again by rising rating from 1 to 8 with no order by cost inside a
// rating. An asset's category does not tell which ratings its attack text names: Smugglers are a
// Cunning asset whose attack reads Cunning vs. Wealth, while Counterintel Unit is a Force asset
// whose attack reads Cunning vs. Cunning. Code that needs the ratings of an attack must therefore
// take them from the attack text and not from the category.
const std::vector<AssetTemplate>& AssetTemplate::cunningAssetTemplates() {
    // Attack and counter are kept as display text such as 2d6 dmg, and nothing in these tables
    // parses or checks them. Where an attack says special instead of giving dice, its effect is
    // described in the note, as for Informers, Lobbyists, Seductrox, Transport Lockdown and
    // Treachery. Such a row needs its note kept in step with its attack, since the attack text
    // alone does not say what a hit does.
    static const std::vector<AssetTemplate> templates{
        make("Smugglers", AssetCategory::cunning, 1, 2, 4, TechnologyLevel::tl4, AssetType::starship, "Cunning vs. Wealth, 1d4 dmg", "", 0, false, false, "Action: for 1 FacCred, move itself and/or one Special Forces asset up to two hexes."),
        make("Informers", AssetCategory::cunning, 1, 2, 3, TechnologyLevel::tl0, AssetType::specialForces, "Cunning vs. Cunning, special", "", 0, false, false, "Attack targets a whole faction instead of an asset; success reveals all of its stealthed assets on the world."),
        make("False Front", AssetCategory::cunning, 1, 1, 2, TechnologyLevel::tl0, AssetType::facility, "", "", 0, false, false, "May be sacrificed in place of another asset on this world that would otherwise be destroyed."),
        make("Lobbyists", AssetCategory::cunning, 2, 4, 4, TechnologyLevel::tl0, AssetType::specialForces, "Cunning vs. Cunning, special", "", 0, false, false, "Can contest a rival's freshly granted government permission; on a success it is revoked until next turn."),
        make("Saboteurs", AssetCategory::cunning, 2, 5, 6, TechnologyLevel::tl0, AssetType::specialForces, "Cunning vs. Cunning, 2d4 dmg", "", 0, false, false, "The targeted asset loses its Use Asset Ability action until the attacker's next turn, hit or miss."),
        make("Blackmail", AssetCategory::cunning, 2, 4, 4, TechnologyLevel::tl0, AssetType::tactics, "Cunning vs. Cunning, 1d4+1 dmg", "", 0, false, false, "Neither side gains tag bonus dice when attacking or defending against Blackmail."),
        make("Seductrox", AssetCategory::cunning, 2, 4, 4, TechnologyLevel::tl0, AssetType::specialForces, "Cunning vs. Cunning, special", "", 0, false, false, "No damage; a hit makes the target faction reveal its other stealthed assets on the world. Only Special Forces can attack it. Action: move up to one hex."),
        make("Cyberninjas", AssetCategory::cunning, 3, 6, 4, TechnologyLevel::tl4, AssetType::specialForces, "Cunning vs. Cunning, 2d6 dmg", "", 0, false, false, ""),
        make("Covert Shipping", AssetCategory::cunning, 3, 8, 4, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Action: move one Special Forces asset between worlds within three hexes for 1 FacCred."),
        make("Party Machine", AssetCategory::cunning, 4, 8, 10, TechnologyLevel::tl0, AssetType::facility, "Cunning vs. Cunning, 2d6 dmg", "1d6", 0, false, false, "Earns the faction 1 FacCred every turn."),
        make("Vanguard Cadres", AssetCategory::cunning, 4, 8, 12, TechnologyLevel::tl3, AssetType::militaryUnit, "Cunning vs. Cunning, 1d6 dmg", "1d6", 0, false, false, ""),
        make("Tripwire Cells", AssetCategory::cunning, 4, 12, 8, TechnologyLevel::tl4, AssetType::specialForces, "", "1d4", 0, false, false, "Any stealthed asset arriving or bought on this world faces an immediate Cunning vs. Cunning test; failure strips its stealth."),
        make("Seditionists", AssetCategory::cunning, 4, 12, 8, TechnologyLevel::tl0, AssetType::specialForces, "", "", 0, false, false, "For 1d4 FacCreds, attach to an enemy asset: it cannot attack while they cling to it on the same world, and they outlive its destruction."),
        make("Organization Moles", AssetCategory::cunning, 5, 10, 8, TechnologyLevel::tl0, AssetType::tactics, "Cunning vs. Cunning, 2d6 dmg", "1d6", 0, false, false, ""),
        make("Cracked Comms", AssetCategory::cunning, 5, 14, 6, TechnologyLevel::tl0, AssetType::tactics, "", "", 0, false, false, "On a successful defense, the attacking asset immediately resolves its attack against itself."),
        make("Boltholes", AssetCategory::cunning, 5, 12, 6, TechnologyLevel::tl4, AssetType::facility, "", "2d6", 0, false, false, "A friendly Special Forces or Military Unit here that would be destroyed drops to 0 HP instead, unusable until fully repaired; it is lost if the Boltholes go first."),
        make("Transport Lockdown", AssetCategory::cunning, 6, 20, 10, TechnologyLevel::tl4, AssetType::tactics, "Cunning vs. Cunning, special", "", 0, false, false, "A hit means the rival faction must pay 1d4 FacCreds and wait a turn before moving assets onto this world."),
        make("Covert Transit Net", AssetCategory::cunning, 6, 18, 15, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Action: move any number of Special Forces assets between worlds within three hexes."),
        make("Demagogue", AssetCategory::cunning, 6, 20, 10, TechnologyLevel::tl0, AssetType::specialForces, "Cunning vs. Cunning, 2d8 dmg", "1d8", 0, false, false, ""),
        make("Popular Movement", AssetCategory::cunning, 7, 25, 16, TechnologyLevel::tl4, AssetType::tactics, "Cunning vs. Cunning, 2d6 dmg", "1d6", 0, false, false, "The planetary government always grants this faction's purchase and movement requests here."),
        make("Book of Secrets", AssetCategory::cunning, 7, 20, 10, TechnologyLevel::tl4, AssetType::tactics, "", "2d8", 0, false, false, "Once per turn: reroll one of your dice on this world, or force an enemy reroll (at most one forced reroll per turn overall)."),
        make("Treachery", AssetCategory::cunning, 7, 10, 5, TechnologyLevel::tl0, AssetType::tactics, "Cunning vs. Cunning, special", "", 0, false, false, "A hit converts the target asset to your faction, consumes this asset, and pays you 5 FacCreds."),
        make("Panopticon Matrix", AssetCategory::cunning, 8, 30, 20, TechnologyLevel::tl5, AssetType::facility, "", "1d6", 0, false, false, "Rival stealthed assets here must pass a Cunning vs. Cunning test each turn or be revealed; the owner adds a die to local Cunning attacks and defenses."),
    };
    // Every row in this list has zero maintenance and both flags false, so a Cunning asset costs
    // upkeep only through Faction::upkeep(), when a faction holds more of them than its Cunning
    // rating. Limits that depend on the situation, such as who may attack Seductrox, exist only in
    // the note and have no field that code could test.
    return templates;
}

// Returns the Wealth rows by rising rating from 1 to 8. standardAssets() appends them last, so in
// the joined catalogue they follow the 24 Force and 23 Cunning rows: Franchise, the first one
// here, has index 47 there, and Scavenger Fleet, the last, has index 70. These positions shift
// whenever a row is added to an earlier list, so a template is better remembered by its id() than
// by its index.
const std::vector<AssetTemplate>& AssetTemplate::wealthAssetTemplates() {
    // Some notes here contain dashes outside ASCII, and one Force note has a multiplication sign,
    // so the file's encoding must be kept when it is written again. Otherwise those characters
    // would reach the user garbled. A note may also state an amount that the numeric fields do not
    // hold: Venture Capital lists its gains by die roll only in its text, and its maintenance
    // field is 0.
    static const std::vector<AssetTemplate> templates{
        make("Franchise", AssetCategory::wealth, 1, 2, 3, TechnologyLevel::tl2, AssetType::facility, "Wealth vs. Wealth, 1d4 dmg", "1d4-1", 0, false, false, "A successful attack also moves 1 FacCred from the target faction to the owner (once per turn)."),
        make("Harvesters", AssetCategory::wealth, 1, 2, 4, TechnologyLevel::tl0, AssetType::facility, "", "1d4", 0, false, false, "Action: roll 1d6; on 3+ gain 1 FacCred."),
        make("Local Investments", AssetCategory::wealth, 1, 1, 2, TechnologyLevel::tl2, AssetType::facility, "Wealth vs. Wealth, 1d4-1 dmg", "", 0, false, false, "Rival factions buying an asset on this world pay 1 extra FacCred, which is simply lost (applied once per purchase)."),
        make("Freighter Contract", AssetCategory::wealth, 2, 5, 4, TechnologyLevel::tl4, AssetType::starship, "Wealth vs. Wealth, 1d4 dmg", "", 0, false, false, "Action: move one non-Force asset (itself included) within two hexes for 1 FacCred."),
        make("Lawyers", AssetCategory::wealth, 2, 6, 4, TechnologyLevel::tl0, AssetType::specialForces, "Cunning vs. Wealth, 2d4 dmg", "1d6", 0, false, false, "Cannot attack or counterattack Force assets."),
        make("Union Toughs", AssetCategory::wealth, 2, 4, 6, TechnologyLevel::tl0, AssetType::militaryUnit, "Wealth vs. Force, 1d4+1 dmg", "1d4", 0, false, false, ""),
        make("Surveyors", AssetCategory::wealth, 2, 4, 4, TechnologyLevel::tl4, AssetType::specialForces, "", "1d4", 0, false, false, "Adds a die to Expand Influence actions on this world. Action: move up to two hexes."),
        make("Postech Industry", AssetCategory::wealth, 3, 8, 4, TechnologyLevel::tl4, AssetType::facility, "", "1d4", 0, false, false, "Action: roll 1d6 — lose 1 FacCred on a 1, gain 1 on 2–4, gain 2 on 5–6. Destroyed if a loss can't be paid."),
        make("Laboratory", AssetCategory::wealth, 3, 6, 4, TechnologyLevel::tl0, AssetType::facility, "", "", 0, false, false, "Assets may be bought on this world as if it were TL4."),
        make("Mercenaries", AssetCategory::wealth, 3, 8, 6, TechnologyLevel::tl4, AssetType::militaryUnit, "Wealth vs. Force, 2d4+2 dmg", "1d6", 1, true, false, "Action: move up to one hex. Buying them or moving them onto a world needs government permission."),
        make("Shipping Combine", AssetCategory::wealth, 4, 10, 10, TechnologyLevel::tl4, AssetType::facility, "", "1d6", 0, false, false, "Action: move any number of non-Force assets (itself included) within two hexes, 1 FacCred each."),
        make("Monopoly", AssetCategory::wealth, 4, 8, 12, TechnologyLevel::tl3, AssetType::facility, "Wealth vs. Wealth, 1d6 dmg", "1d6", 0, false, false, "Action: force a faction with unstealthed assets here to pay 1 FacCred or lose a local asset of its choice."),
        make("Medical Center", AssetCategory::wealth, 4, 12, 8, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Once between turns, a destroyed local Special Forces or Military Unit may be restored to 1 HP for half its cost; local repairs of those types cost 1 less."),
        make("Bank", AssetCategory::wealth, 4, 12, 8, TechnologyLevel::tl3, AssetType::facility, "", "", 0, false, false, "Once per turn (no action), ignore one FacCred cost or loss inflicted by a rival."),
        make("Marketers", AssetCategory::wealth, 5, 10, 8, TechnologyLevel::tl0, AssetType::tactics, "Cunning vs. Wealth, 1d6 dmg", "", 0, false, false, "Action: test Cunning vs. Wealth against a rival asset; on a hit it is disabled until its owner pays half its purchase cost (rounded down)."),
        make("Pretech Researchers", AssetCategory::wealth, 5, 14, 6, TechnologyLevel::tl4, AssetType::specialForces, "", "", 1, false, false, "This world counts as TL5 for buying Cunning and Wealth assets."),
        make("Blockade Runners", AssetCategory::wealth, 5, 12, 6, TechnologyLevel::tl4, AssetType::starship, "", "2d4", 0, false, false, "Action: move itself or one Military Unit or Special Forces asset within three hexes for 2 FacCreds, ignoring permission requirements."),
        make("Venture Capital", AssetCategory::wealth, 6, 15, 10, TechnologyLevel::tl4, AssetType::facility, "Wealth vs. Wealth, 2d6 dmg", "1d6", 0, false, false, "Action: roll 1d8 — destroyed on a 1, gain 1 FacCred on 2–3, 2 on 4–7, 3 on an 8."),
        make("R&D Department", AssetCategory::wealth, 6, 18, 15, TechnologyLevel::tl4, AssetType::facility, "", "", 0, false, false, "Every world counts as TL4 for this faction's Wealth asset purchases."),
        make("Commodities Broker", AssetCategory::wealth, 6, 20, 10, TechnologyLevel::tl0, AssetType::specialForces, "Wealth vs. Wealth, 2d8 dmg", "1d8", 0, false, false, "Action: roll 1d8 and take that much off the next asset purchase, to a floor of half price (rounded down)."),
        make("Pretech Manufactory", AssetCategory::wealth, 7, 25, 16, TechnologyLevel::tl5, AssetType::facility, "", "", 0, false, false, "Action: roll 1d8 and gain half that many FacCreds, rounded up."),
        make("Hostile Takeover", AssetCategory::wealth, 7, 20, 10, TechnologyLevel::tl4, AssetType::tactics, "Wealth vs. Wealth, 2d10 dmg", "2d8", 0, false, false, "An asset this would destroy is instead captured by the owner at 1 HP."),
        make("Transit Web", AssetCategory::wealth, 7, 15, 5, TechnologyLevel::tl5, AssetType::facility, "Cunning vs. Cunning, 1d12 dmg", "", 0, false, false, "For 1 FacCred (no action), move any number of non-Starship Cunning or Wealth assets between worlds within three hexes."),
        make("Scavenger Fleet", AssetCategory::wealth, 8, 30, 20, TechnologyLevel::tl5, AssetType::starship, "Wealth vs. Wealth, 2d10+4 dmg", "2d10", 2, false, false, "Action: move up to three hexes."),
    };
    // Three rows here carry maintenance, which Faction::upkeep() adds up once an asset holds it:
    // Mercenaries and Pretech Researchers at 1 each and Scavenger Fleet at 2. Mercenaries are also
    // the only Wealth row that requires permission. Blockade Runners leave that flag false and
    // mention permission only in the note, where it concerns their movement.
    return templates;
}

}  // namespace orv
