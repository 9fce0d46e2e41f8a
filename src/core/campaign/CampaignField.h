#pragma once
// The fields of a campaign, declared once. The record's members, the change enum and the
// comparison that tells which fields two campaigns differ in all expand ORV_CAMPAIGN_FIELDS.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// X(name, Type, initial value, unchanged when)
//   same       the values are equal (dates without their ids, records field by field, notes by
//              their own fields, doubles numerically: NaN always differs)
//   canonical  the texts are canonically equivalent
// The order is the order of the record's fields, which is also the order of its JSON keys.
#define ORV_CAMPAIGN_FIELDS(X)                                                      \
    X(id, Uuid, Uuid::random(), same)                                               \
    X(created, RealTime, realTimeNow(), same)                                       \
    X(name, std::string, {}, canonical)                                             \
    X(code, std::string, {}, canonical)                                             \
    X(description, std::string, {}, canonical)                                      \
    X(isActive, bool, true, same)                                                   \
    X(players, std::vector<CampaignPlayer>, {}, same)                               \
    X(legacyPlayers, std::optional<std::vector<PlayerInfo>>, std::nullopt, same)    \
    X(commonCredits, std::int64_t, 0, same)                                         \
    X(date, UniverseDate, {}, same)                                                 \
    X(hex, std::optional<HexData>, std::nullopt, same)                              \
    X(orbit, std::optional<Orbits>, std::nullopt, same)                             \
    X(planetOrbit, std::optional<PlanetOrbits>, std::nullopt, same)                 \
    X(starIndex, std::int64_t, 0, same)                                             \
    X(travelState, TravelState, TravelState::landed, same)                          \
    X(hoursToLocation, double, 0.0, same)                                           \
    X(notes, CampaignNotes, {}, same)                                               \
    X(universeID, std::optional<Uuid>, std::nullopt, same)                          \
    X(shipDesignID, std::optional<Uuid>, std::nullopt, same)                        \
    X(manifest, CampaignManifest, emptyManifest(), same)                            \
    X(tradeNegotiator, TradeSkillSource, {}, same)                                  \
    X(tradeSteward, TradeSkillSource, {}, same)                                     \
    X(tradeSupplierBrokerSkill, std::int64_t, 2, same)                              \
    X(departureLocationDescription, std::optional<std::string>, std::nullopt, same) \
    X(maintenanceAccruedMonth, std::int64_t, -1, same)                              \
    X(lifeSupportAccruedMonth, std::int64_t, -1, same)                              \
    X(feedbackHistory, std::vector<std::string>, {}, same)                          \
    X(lastFeedback, std::string, {}, canonical)

namespace orv {

enum class CampaignField : std::uint8_t {
#define ORV_CAMPAIGN_FIELD_ENUMERATOR(name, ...) name,
    ORV_CAMPAIGN_FIELDS(ORV_CAMPAIGN_FIELD_ENUMERATOR)
#undef ORV_CAMPAIGN_FIELD_ENUMERATOR
};

#define ORV_CAMPAIGN_FIELD_COUNT_ONE(...) +1
inline constexpr std::size_t kCampaignFieldCount = 0 ORV_CAMPAIGN_FIELDS(ORV_CAMPAIGN_FIELD_COUNT_ONE);
#undef ORV_CAMPAIGN_FIELD_COUNT_ONE

// The field's name, which is also its JSON key.
std::string_view toString(CampaignField field);

// A set of campaign fields, such as the fields one edit changed.
class CampaignFields {
public:
    bool contains(CampaignField field) const { return bits_.test(static_cast<std::size_t>(field)); }
    bool empty() const { return bits_.none(); }
    std::size_t size() const { return bits_.count(); }
    void add(CampaignField field) { bits_.set(static_cast<std::size_t>(field)); }
    // In declaration order.
    std::vector<CampaignField> fields() const;

    friend bool operator==(const CampaignFields&, const CampaignFields&) = default;

private:
    std::bitset<kCampaignFieldCount> bits_;
};

}  // namespace orv
