/*
 * Turns one hex's star system into the texts, picker entries, default choices and flight figures
 * of a calculator between two bodies, and adds a flight time to the selected campaign's date. The
 * object keeps ids, not record pointers: hexID_ for the hex, fromID_ and toID_ for the bodies.
 * Queries resolve them again through hex() and bodyPosition(), so they read the records as they
 * stand. hexID_ is renewed by universeChanged(), which must therefore be told of a change before a
 * hex newly placed at the target's coordinates can appear. The helpers in the unnamed namespace
 * give pickers and results the same orders and labels.
 */
#include "core/travel/tools/InterplanetaryTravel.h"

#include "core/campaign/Gamemastering.h"
#include "core/travel/BodyName.h"
#include "core/travel/TravelTime.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "core/util/Utf8.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// The last lettered place is 190, as 65 + 190 = 255.
constexpr std::size_t kLetteredStars = 191;  // code points 65 (A) to 255

// The system's stars in orbit order, as positions in its star list.
std::vector<std::size_t> starsInOrbitOrder(const StarSystem& system) {
    std::vector<std::size_t> order(system.stars.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort keeps stars of equal orbit in stored order, so a nameless star gets the same
    // letter on each call while the record is unchanged.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return starOrbitOrder(system.stars[a], system.stars[b]);
    });
    return order;
}

// The star's place in orbit order; 0 for a star not in the system.
std::size_t orbitPlace(const StarSystem& system, const Star& star) {
    const std::vector<std::size_t> order = starsInOrbitOrder(system);
    // Matched by id rather than by address, so a copy of the star finds its place too.
    for (std::size_t place = 0; place < order.size(); ++place)
        if (system.stars[order[place]].id == star.id)
            return place;
    return 0;
}

// The place matters for a nameless star alone; labelOf() passes 0 for a named one without looking
// it up.
std::string labelAt(const Star& star, std::size_t place) {
    return star.name.empty() ? starLetter(place) : star.name;
}

// The label of a body in the distance line. `order` holds the system's star order once a star
// without a name needed it, so two labels sort the stars once.
std::string labelOf(const StarSystem& system, const std::optional<BodyPosition>& position,
                    std::optional<std::vector<std::size_t>>& order) {
    if (!position)
        return "\u2014";
    std::string name = position->body->displayName();
    // With fewer than two stars a prefix would distinguish nothing, so the name stands alone.
    if (system.stars.size() < 2)
        return name;
    std::size_t place = 0;
    // A named star leaves `order` empty, which saves the sort altogether.
    if (position->star->name.empty()) {
        if (!order)
            order = starsInOrbitOrder(system);
        // The letter comes from the place in the sorted order, not from the stored index: with an
        // order of {1, 0}, the star stored at index 1 gets place 0 and the letter A.
        for (std::size_t i = 0; i < order->size(); ++i)
            if (system.stars[(*order)[i]].id == position->star->id) {
                place = i;
                break;
            }
    }
    return labelAt(*position->star, place) + "/" + orbitLabel(*position->body) + " \u00B7 " + name;
}

std::string headingOf(const Star& star, const std::string& label) {
    return label + " \u00B7 " + star.displayName();
}

// The pointers lead into `worlds`, which must outlive the result and not be changed meanwhile.
template <class Worlds>
std::vector<const WorldData*> inBodyOrder(const Worlds& worlds) {
    std::vector<const WorldData*> sorted;
    for (const WorldData& world : worlds)
        sorted.push_back(&world);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const WorldData* a, const WorldData* b) { return bodyOrbitOrder(*a, *b); });
    return sorted;
}

// Every body of the system in orbit order: the stars' worlds in stored order, then sorted.
std::vector<const WorldData*> allBodiesInOrder(const StarSystem& system) {
    std::vector<const WorldData*> all;
    for (const Star& star : system.stars)
        for (const WorldData& world : star.worlds)
            all.push_back(&world);
    // Bodies of equal orbit keep the order they were gathered in, star by star.
    std::stable_sort(all.begin(), all.end(),
                     [](const WorldData* a, const WorldData* b) { return bodyOrbitOrder(*a, *b); });
    return all;
}

// A null prefix leaves the star out; otherwise its label and a dot come before the orbit, as in
// "A.3".
std::string menuText(const WorldData& body, const std::string* starPrefix) {
    std::string text = starPrefix ? *starPrefix + "." : std::string();
    text += orbitLabel(body);
    text += " \u00B7 ";
    text += capitalizedDisplayName(body);
    text += " \u2014 ";
    const double au = distanceAU(body.sunOrbit);
    // An orbit without a positive distance has no figure worth showing, so the word stands in its
    // place.
    text += au > 0 ? TextServices::formatDecimal(au, 1) + " AU" : std::string("star");
    return text;
}

}  // namespace

std::string starLetter(std::size_t position) {
    // Place 190 still gets a character; place 191 becomes "192", counted from 1.
    if (position >= kLetteredStars)
        return std::to_string(position + 1);
    std::string letter;
    // Code points from 128 up take two bytes in UTF-8, so adding 65 + position as a single char
    // would produce broken text.
    appendUtf8(letter, static_cast<char32_t>(65 + position));
    return letter;
}

// Both references are kept, so the universe and the campaigns must outlive this object. From and
// To start empty until chooseDefaultBodies() or a setter fills them.
InterplanetaryTravel::InterplanetaryTravel(const VelmariUniverse& universe, Gamemastering& campaigns,
                                           std::optional<InterplanetaryTravelTarget> target)
    : universe_(universe), campaigns_(campaigns), target_(std::move(target)) {
    lookUpHex();
}

void InterplanetaryTravel::lookUpHex() {
    // Cleared first, so that coordinates that no longer hold a hex do not leave the former id
    // behind.
    hexID_.reset();
    if (!target_)
        return;
    if (const HexData* found = universe_.hexDataAt(target_->coordinates))
        hexID_ = found->id;
}

InterplanetaryTravel::Redraw InterplanetaryTravel::universeChanged(const UniverseChange& change) {
    if (!change.contains(UniverseField::data) || !target_)
        return Redraw::nothing;
    const RecordChanges& hexes = change.records(UniverseField::data);
    // Covers the hex already shown. A hex that was not shown before is caught by the coordinates
    // below.
    bool names = hexes.wholeList || (hexID_ && hexes.touches(*hexID_));
    // Another hex added, or moved, onto these coordinates.
    const auto arrives = [&](const std::vector<Uuid>& ids) {
        // The ids are looked up in the universe as it is after the change; one that is no longer
        // found cannot have arrived.
        return std::any_of(ids.begin(), ids.end(), [&](const Uuid& id) {
            const HexData* hex = universe_.find<HexData>(id);
            return hex && hex->coordinates == target_->coordinates;
        });
    };
    names = names || arrives(hexes.inserted) || arrives(hexes.changed);
    if (!names)
        return Redraw::nothing;
    // Must come before the redraw is asked for, because the view then reads through hexID_.
    lookUpHex();
    return Redraw::everything;
}

const HexData* InterplanetaryTravel::hex() const {
    if (!hexID_)
        return nullptr;
    // The id alone is not enough: a hex moved elsewhere keeps its id, and the check on coordinates
    // then gives null instead of another place's system. Reading target_ is valid here because
    // lookUpHex() sets hexID_ only when there is a target.
    const HexData* found = universe_.find<HexData>(*hexID_);
    return found && found->coordinates == target_->coordinates ? found : nullptr;
}

const Campaign* InterplanetaryTravel::selectedCampaign() const {
    return campaigns_.selectedCampaign();
}

std::string InterplanetaryTravel::systemName() const {
    const HexData* h = hex();
    if (!h || h->starSystem.name.empty())
        return "Unnamed System";
    return h->starSystem.name;
}

std::string InterplanetaryTravel::subtitle(std::string_view purpose) const {
    std::string text = "HEX ";
    if (target_)
        text += target_->coordinates.description();
    if (const Campaign* campaign = selectedCampaign())
        text += " \u00B7 " + timestampString(campaign->date);
    text += " \u00B7 ";
    text += purpose;
    return text;
}

bool InterplanetaryTravel::hasEnoughBodies() const {
    const HexData* h = hex();
    if (!h)
        return false;
    // Counted over all stars together, so two stars with one body each are enough.
    std::size_t bodies = 0;
    for (const Star& star : h->starSystem.stars)
        bodies += star.worlds.size();
    return bodies >= 2;
}

std::vector<BodyPickerSection> InterplanetaryTravel::pickerSections() const {
    const HexData* h = hex();
    if (!h)
        return {};
    const StarSystem& system = h->starSystem;
    std::vector<BodyPickerSection> sections;
    // A system without stars also comes here and yields one section with no entries, whereas a
    // missing hex yields no section at all.
    if (system.stars.size() < 2) {
        BodyPickerSection& all = sections.emplace_back();
        for (const WorldData* body : allBodiesInOrder(system))
            all.entries.push_back({body->id, menuText(*body, nullptr)});
        return sections;
    }
    const std::vector<std::size_t> order = starsInOrbitOrder(system);
    sections.reserve(order.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const Star& star = system.stars[order[place]];
        // Labelled from the place at hand; starLabel() would sort the stars again for each
        // nameless one.
        const std::string label = labelAt(star, place);
        BodyPickerSection& section = sections.emplace_back();
        section.heading = headingOf(star, label);
        for (const WorldData* body : inBodyOrder(star.worlds))
            section.entries.push_back({body->id, menuText(*body, &label)});
    }
    return sections;
}

void InterplanetaryTravel::chooseDefaultBodies() {
    const HexData* h = hex();
    const std::vector<const WorldData*> bodies =
        h ? allBodiesInOrder(h->starSystem) : std::vector<const WorldData*>();
    if (!fromID_) {
        // The target's world goes before orbit order and is taken as it is. An id the hex does not
        // hold resolves to no body later, shown as a dash with a distance of 0.
        if (target_ && target_->fromWorldID)
            fromID_ = target_->fromWorldID;
        else if (!bodies.empty())
            fromID_ = bodies[0]->id;
    }
    if (!toID_ && !bodies.empty())
        toID_ = bodies[bodies.size() >= 2 ? 1 : 0]->id;
}

// The two pointers lead into the universe's record, so they are fetched for each use and not kept
// across a change.
std::optional<BodyPosition> InterplanetaryTravel::bodyPosition(const std::optional<Uuid>& id) const {
    const HexData* h = hex();
    if (!id || !h)
        return std::nullopt;
    for (const Star& star : h->starSystem.stars)
        for (const WorldData& world : star.worlds)
            if (world.id == *id)
                return BodyPosition{&star, &world};
    return std::nullopt;
}

std::string InterplanetaryTravel::starLabel(const Star& star) const {
    if (!star.name.empty())
        return star.name;
    const HexData* h = hex();
    // Without a hex there is no order to consult, and a nameless star is labelled A.
    return starLetter(h ? orbitPlace(h->starSystem, star) : 0);
}

std::string InterplanetaryTravel::starHeading(const Star& star) const {
    return headingOf(star, starLabel(star));
}

std::vector<const Star*> InterplanetaryTravel::sortedStars() const {
    const HexData* h = hex();
    if (!h)
        return {};
    std::vector<const Star*> stars;
    // Each value is an index into the stored list, already delivered in orbit order.
    for (std::size_t place : starsInOrbitOrder(h->starSystem))
        stars.push_back(&h->starSystem.stars[place]);
    return stars;
}

std::string InterplanetaryTravel::bodyLabel(const std::optional<Uuid>& id) const {
    const HexData* h = hex();
    std::optional<std::vector<std::size_t>> order;
    return h ? labelOf(h->starSystem, bodyPosition(id), order) : "\u2014";
}

std::string InterplanetaryTravel::bodyMenuText(const WorldData& body, const Star* star) const {
    if (!star)
        return menuText(body, nullptr);
    const std::string label = starLabel(*star);
    return menuText(body, &label);
}

double InterplanetaryTravel::transitDistanceKm() const {
    const std::optional<BodyPosition> from = bodyPosition(fromID_);
    const std::optional<BodyPosition> to = bodyPosition(toID_);
    if (!from || !to)
        return 0;
    return closestApproachKm(*from, *to);
}

InterplanetaryTravel::Results InterplanetaryTravel::results() const {
    const HexData* h = hex();
    const std::optional<BodyPosition> from = bodyPosition(fromID_);
    const std::optional<BodyPosition> to = bodyPosition(toID_);
    const double km = from && to ? closestApproachKm(*from, *to) : 0;
    // Shared by both label calls: the first nameless star fills it and the second reuses it.
    std::optional<std::vector<std::size_t>> order;
    const auto label = [&](const std::optional<BodyPosition>& position) {
        return h ? labelOf(h->starSystem, position, order) : std::string("\u2014");
    };
    const std::string fromLabel = label(from);
    const std::string toLabel = label(to);
    const std::string distance = kilometreText(km);
    Results results;
    results.distanceLine = "Distance " + fromLabel + " \u2192 " + toLabel + " = " + distance;
    results.table.headings = travelTimeHeadings(customThrust_);
    // The last argument is the condition addsToCampaign() tests. Without a hex the row carries a
    // default id.
    results.table.rows.push_back(travelTimeRow(h ? h->starSystem.id : Uuid(), fromLabel + " \u2192 " + toLabel, distance,
                                               km, customThrust_, selectedCampaign() != nullptr));
    return results;
}

bool InterplanetaryTravel::addTravelTime(double seconds) {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return false;
    // Converted before the edit opens, so a time with no minute count leaves the campaign and its
    // list untouched.
    const std::optional<std::int64_t> minutes = travelTimeMinutes(seconds);
    if (!minutes)
        return false;
    const Uuid id = campaign->id;  // the edit stores a new record
    // One action: one notification and one write, made even when no minute was added.
    auto scope = campaigns_.beginEdit();
    // The save below runs while the scope is still open, which is what joins the edit and the
    // write into one action.
    campaigns_.edit(id, [&](Campaign& edited) { edited.date = edited.date.addingMinutes(*minutes); });
    // Refused only over an unreadable list it keeps from being written over: the store says so.
    (void)campaigns_.saveCampaigns();
    return true;
}

}  // namespace orv
