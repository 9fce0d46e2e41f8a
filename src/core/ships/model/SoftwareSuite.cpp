/*
 * Converts a SoftwareSuite to and from a JSON object and hashes it for unordered containers.
 * Reader and writer share one sorted key table, kKeys, and address it through enumerators that
 * double as indices, so a key is spelt once. A new field has to be added in step to the
 * enumerators, the table, readSoftwareSuite, writeJson and the hash. Nothing here judges a rating:
 * values pass through as they are, and the rating tables decide what counts.
 */
#include "core/ships/model/SoftwareSuite.h"

#include "core/ships/model/ShipRecordJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Each enumerator is the index of its key in kKeys, counted from 0, so both lists must have the
// same order: keyJumpControlRating is 13 and kKeys[13] is "jumpControlRating". Swapping two
// integer keys here would still compile, but would read and write one rating under the other's
// name.
enum {
    keyAdvancedFireControlRating,
    keyAntiHijackRating,
    keyAutoRepairRating,
    keyBattleNetworkRating,
    keyBattleSystemRating,
    keyConsciousIntelligenceRating,
    keyElectronicWarfareRating,
    keyEvadeRating,
    keyFireControlRating,
    keyHasBroadSpectrumEW,
    keyHasScreenOptimiser,
    keyHasVirtualCrew,
    keyHasVirtualGunner,
    keyJumpControlRating,
    keyLaunchSolutionRating,
    keyPointDefenceRating,
    keyVirtualCrewRating,
    keyVirtualGunnerRating
};
constexpr std::array<std::string_view, 18> kKeys{
    "advancedFireControlRating", "antiHijackRating",   "autoRepairRating",
    "battleNetworkRating",       "battleSystemRating", "consciousIntelligenceRating",
    "electronicWarfareRating",   "evadeRating",        "fireControlRating",
    "hasBroadSpectrumEW",        "hasScreenOptimiser", "hasVirtualCrew",
    "hasVirtualGunner",          "jumpControlRating",  "launchSolutionRating",
    "pointDefenceRating",        "virtualCrewRating",  "virtualGunnerRating",
};
// Stops the build when a key is put out of byte order; it can't notice an enumerator in the wrong
// place.
static_assert(inByteOrder(kKeys));

}  // namespace

// Binds the object's members to kKeys once, then picks each by its index, so the order of the
// reads needn't match the table; it follows the struct's fields. The virtual ratings are read even
// when their flags are false, which keeps them for the next write.
SoftwareSuite readSoftwareSuite(const JsonValue& json) {
    const JsonMembers m(json.asObject("software"), kKeys);
    SoftwareSuite suite;
    suite.jumpControlRating = m.requireInt(keyJumpControlRating);
    suite.evadeRating = m.requireInt(keyEvadeRating);
    suite.fireControlRating = m.requireInt(keyFireControlRating);
    suite.autoRepairRating = m.requireInt(keyAutoRepairRating);
    suite.advancedFireControlRating = m.requireInt(keyAdvancedFireControlRating);
    suite.antiHijackRating = m.requireInt(keyAntiHijackRating);
    suite.battleNetworkRating = m.requireInt(keyBattleNetworkRating);
    suite.battleSystemRating = m.requireInt(keyBattleSystemRating);
    suite.hasBroadSpectrumEW = m.requireBool(keyHasBroadSpectrumEW);
    suite.consciousIntelligenceRating = m.requireInt(keyConsciousIntelligenceRating);
    suite.electronicWarfareRating = m.requireInt(keyElectronicWarfareRating);
    suite.launchSolutionRating = m.requireInt(keyLaunchSolutionRating);
    suite.pointDefenceRating = m.requireInt(keyPointDefenceRating);
    suite.hasScreenOptimiser = m.requireBool(keyHasScreenOptimiser);
    suite.hasVirtualCrew = m.requireBool(keyHasVirtualCrew);
    suite.virtualCrewRating = m.requireInt(keyVirtualCrewRating);
    suite.hasVirtualGunner = m.requireBool(keyHasVirtualGunner);
    suite.virtualGunnerRating = m.requireInt(keyVirtualGunnerRating);
    return suite;
}

// Emits the keys in table order, not field order. Ratings equal to 0 and flags that are false are
// written too, since readSoftwareSuite requires them all.
void writeJson(JsonWriter& w, const SoftwareSuite& suite) {
    w.beginObject();
    w.field(kKeys[keyAdvancedFireControlRating], suite.advancedFireControlRating);
    w.field(kKeys[keyAntiHijackRating], suite.antiHijackRating);
    w.field(kKeys[keyAutoRepairRating], suite.autoRepairRating);
    w.field(kKeys[keyBattleNetworkRating], suite.battleNetworkRating);
    w.field(kKeys[keyBattleSystemRating], suite.battleSystemRating);
    w.field(kKeys[keyConsciousIntelligenceRating], suite.consciousIntelligenceRating);
    w.field(kKeys[keyElectronicWarfareRating], suite.electronicWarfareRating);
    w.field(kKeys[keyEvadeRating], suite.evadeRating);
    w.field(kKeys[keyFireControlRating], suite.fireControlRating);
    w.field(kKeys[keyHasBroadSpectrumEW], suite.hasBroadSpectrumEW);
    w.field(kKeys[keyHasScreenOptimiser], suite.hasScreenOptimiser);
    w.field(kKeys[keyHasVirtualCrew], suite.hasVirtualCrew);
    w.field(kKeys[keyHasVirtualGunner], suite.hasVirtualGunner);
    w.field(kKeys[keyJumpControlRating], suite.jumpControlRating);
    w.field(kKeys[keyLaunchSolutionRating], suite.launchSolutionRating);
    w.field(kKeys[keyPointDefenceRating], suite.pointDefenceRating);
    w.field(kKeys[keyVirtualCrewRating], suite.virtualCrewRating);
    w.field(kKeys[keyVirtualGunnerRating], suite.virtualGunnerRating);
    w.endObject();
}

}  // namespace orv

// Covers the same 18 fields as the defaulted equality, so equal suites get equal hashes. A virtual
// rating takes part even when its flag is off, because equality compares it as well.
std::size_t std::hash<orv::SoftwareSuite>::operator()(const orv::SoftwareSuite& s) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, s.jumpControlRating);
    orv::hashField(seed, s.evadeRating);
    orv::hashField(seed, s.fireControlRating);
    orv::hashField(seed, s.autoRepairRating);
    orv::hashField(seed, s.advancedFireControlRating);
    orv::hashField(seed, s.antiHijackRating);
    orv::hashField(seed, s.battleNetworkRating);
    orv::hashField(seed, s.battleSystemRating);
    orv::hashField(seed, s.hasBroadSpectrumEW);
    orv::hashField(seed, s.consciousIntelligenceRating);
    orv::hashField(seed, s.electronicWarfareRating);
    orv::hashField(seed, s.launchSolutionRating);
    orv::hashField(seed, s.pointDefenceRating);
    orv::hashField(seed, s.hasScreenOptimiser);
    orv::hashField(seed, s.hasVirtualCrew);
    orv::hashField(seed, s.virtualCrewRating);
    orv::hashField(seed, s.hasVirtualGunner);
    orv::hashField(seed, s.virtualGunnerRating);
    return seed;
}
