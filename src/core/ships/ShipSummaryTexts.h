#pragma once
// The texts of the summary panel that are made of a design's choices rather than its figures:
// the detail lines of the component breakdown, a weapon mount's label and the crew roles. Counts
// and ratings inside them are plain digits without grouping ("1200 tons").

#include <string>

namespace orv {

struct ShipDesign;
struct WeaponMount;

// "J-2, 4 weeks" with a jump drive (its rating, not the jumps carried); "4 weeks" without.
std::string fuelTanksDetail(const ShipDesign& design);
// The primary computer with "bis" for jump-control specialisation and "fib" for hardening, then
// " + " and the backup's model when one is fitted: "Computer/10bisfib + Computer/5".
std::string computerDetail(const ShipDesign& design);
// Every mount's label in the list's order, joined by ", ".
std::string weaponsDetail(const ShipDesign& design);
// "Manoeuvre, Intellect, Library", the four rated programs fitted ("Jump Control/2"), then
// "Advanced Software" when any other program is fitted.
std::string softwareDetail(const ShipDesign& design);
// "Standard x10, High x1, Luxury x2", each kind only when fitted; "—" when none is.
std::string stateroomsDetail(const ShipDesign& design);
// "x20, 4 Emergency", each only when fitted.
std::string lowBerthsDetail(const ShipDesign& design);
// "Double Turret (Pop-Up): Beam Laser x2", "Single Turret: empty x0", "Barbette: Ion Cannon",
// "Small Bay: Missile Bay", "None".
std::string weaponMountLabel(const WeaponMount& mount);
void appendWeaponMountLabel(std::string& text, const WeaponMount& mount);

// The roles the design needs, joined by ", ": always "Captain" and "Pilot", "Astrogator" with a
// jump drive, then each computed role with at least one member; never the counts, and the same
// when the crew size is overridden.
std::string crewRolesText(const ShipDesign& design);

}  // namespace orv
