#pragma once
// What the interplanetary travel calculator shows for one hex and what its time cells do: the
// system's bodies in pickers (one section per star), the distance between the two chosen, the
// flight times at 1 G to 6 G and a custom thrust, and the press that adds a time to the selected
// campaign's date. The hex is looked up again by its coordinates whenever the universe names it,
// and the figures are computed from the record as it is now.

#include "core/model/HexData.h"
#include "core/travel/InterplanetaryTravelTarget.h"
#include "core/travel/OrbitalDistance.h"
#include "core/travel/TravelTimeTable.h"
#include "core/util/Uuid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Gamemastering;
struct Campaign;
class UniverseChange;
class VelmariUniverse;

struct BodyPickerEntry {
    Uuid id;
    std::string text;  // bodyMenuText

    friend bool operator==(const BodyPickerEntry&, const BodyPickerEntry&) = default;
};

// In a system of two or more stars one section per star, in orbit order, headed "A · G2-V";
// otherwise one section without a heading holding every body.
struct BodyPickerSection {
    std::string heading;
    std::vector<BodyPickerEntry> entries;

    friend bool operator==(const BodyPickerSection&, const BodyPickerSection&) = default;
};

class InterplanetaryTravel {
public:
    // Without a target, or with no hex at its coordinates, hex() is null ("System Not Found").
    InterplanetaryTravel(const VelmariUniverse& universe, Gamemastering& campaigns,
                         std::optional<InterplanetaryTravelTarget> target);

    // What a change of the universe asks of the view.
    enum class Redraw { nothing, everything };
    // Looks the hex up again only when the change names it, or names a hex now at its
    // coordinates, or replaces the whole list; a change of any other hex costs nothing more.
    Redraw universeChanged(const UniverseChange& change);

    // The hex shown, as it is in the universe now; null when there is none.
    const HexData* hex() const;
    const std::optional<InterplanetaryTravelTarget>& target() const { return target_; }

    // --- the header ---
    // The system's name, or "Unnamed System".
    std::string systemName() const;
    // "HEX 00-1910 · 12:00-001-1105 · Interplanetary travel"; the date only with a selected campaign.
    std::string subtitle() const { return subtitle("Interplanetary travel"); }
    // The same line ending in what the window is for ("Travel times").
    std::string subtitle(std::string_view purpose) const;

    // --- the pickers (built once per change of the hex) ---
    // At least two bodies: otherwise the view shows the message, without pickers or grid.
    bool hasEnoughBodies() const;
    std::vector<BodyPickerSection> pickerSections() const;

    // --- the selections and the thrust (view state, never stored) ---
    const std::optional<Uuid>& fromID() const { return fromID_; }
    const std::optional<Uuid>& toID() const { return toID_; }
    double customThrust() const { return customThrust_; }
    void setFromID(std::optional<Uuid> id) { fromID_ = std::move(id); }
    void setToID(std::optional<Uuid> id) { toID_ = std::move(id); }
    void setCustomThrust(double thrustG) { customThrust_ = thrustG; }
    // Fills an empty From with the target's world, or the first body in orbit order, and an
    // empty To with the second body (the first when there is one only). Run when the view is
    // shown; choices already made stay.
    void chooseDefaultBodies();

    // --- the results (recomputed on every change of the selections or the thrust) ---
    struct Results {
        // "Distance A/3 · Regina → A/5 · planet = 269,276,167 km".
        std::string distanceLine;
        // Headings and one row (the system's id, the two labels, the distance), no title column.
        TravelTimeTable table;
    };
    // Both at once, the bodies looked up and labelled once.
    Results results() const;
    std::string distanceLine() const { return results().distanceLine; }
    TravelTimeTable timeTable() const { return results().table; }

    // --- the press of a cell ---
    // Moves the selected campaign's date on by the time's whole minutes and saves the campaign
    // list; true when the confirmation should sound. Nothing without a selected campaign or for
    // no time. A time under 30 s adds 0 minutes, yet saves and sounds.
    bool addTravelTime(double seconds);
    // Whether a campaign is selected, so that a press has a date to move on.
    bool addsToCampaign() const { return selectedCampaign() != nullptr; }

    // --- the rules the texts are made of ---
    std::optional<BodyPosition> bodyPosition(const std::optional<Uuid>& id) const;
    // The star's name, else a letter by its place in orbit order (A, B, …, the characters after
    // Z), and past the 191st star its place as a number ("192").
    std::string starLabel(const Star& star) const;
    // "A · G2-V": the star's label and its spectral text, heading the star's section or group.
    std::string starHeading(const Star& star) const;
    // The hex's stars in orbit order (P first, equal orbits as stored); none without a hex.
    std::vector<const Star*> sortedStars() const;
    // "—" for no body; the name or type text (planet), prefixed "A/3 · " with two or more stars.
    std::string bodyLabel(const std::optional<Uuid>& id) const;
    // "3 · Regina — 1.0 AU"; "A.↳B · Planet — 1.0 AU" inside star A's section; "— star" at orbit P.
    std::string bodyMenuText(const WorldData& body, const Star* star) const;
    // The closest approach of From and To in km; 0 when either names no body.
    double transitDistanceKm() const;

private:
    const Campaign* selectedCampaign() const;
    void lookUpHex();

    const VelmariUniverse& universe_;
    Gamemastering& campaigns_;
    std::optional<InterplanetaryTravelTarget> target_;
    std::optional<Uuid> hexID_;  // the hex found at the target's coordinates
    double customThrust_ = kDefaultCustomThrust;
    std::optional<Uuid> fromID_;
    std::optional<Uuid> toID_;
};

// Label of the star at place `position` (from 0) in orbit order, for a star without a name.
std::string starLetter(std::size_t position);

}  // namespace orv
