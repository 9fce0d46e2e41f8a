/*
 * Turns each High Guard tier enum into its stored text and its display text, and stored text back
 * into a case. One table per enum holds both texts, and the toString, parse and displayName
 * functions all read that table, so a wording is changed in one place. An entry's position ties it
 * to its enum case, which makes the order of every table binding. The public functions are thin
 * typed wrappers; the lookups themselves come from the shared helpers in CaseTexts.h.
 */
#include "core/ships/model/HighGuardTiers.h"

#include "core/ships/model/CaseTexts.h"

namespace orv {

namespace {

// Each entry pairs the stored text with the display text, in the order of the enum in the header:
// tl12 is case 1 and so reads entry 1. Swapping two entries would swap the meaning of stored
// designs without a compile error.
constexpr std::array<CaseText, kAdjustableHullTierCount> kAdjustableHullTiers{{
    {"none", "None"},
    {"tl12", "TL12"},
    {"tl15", "TL15"},
}};

// The stored text is lower case and the display text upper case, so "TL12" shown on screen is not
// what the parser accepts.
constexpr std::array<CaseText, kBatteryTierCount> kBatteryTiers{{
    {"none", "None"},
    {"tl10", "TL10"},
    {"tl12", "TL12"},
}};

constexpr std::array<CaseText, kSolarSystemTierCount> kSolarSystemTiers{{
    {"none", "None"},
    {"basic", "Basic"},
    {"improved", "Improved"},
    {"enhanced", "Enhanced"},
    {"advanced", "Advanced"},
}};

// No text holds the name of its enum, so the same words may appear in several tables. Which field
// a stored text belongs to must be known before it is parsed.
constexpr std::array<CaseText, kJumpNetTierCount> kJumpNetTiers{{
    {"none", "None"},
    {"interplanetary", "Interplanetary"},
    {"interstellar", "Interstellar"},
}};

constexpr std::array<CaseText, kLoadingBeltTierCount> kLoadingBeltTiers{{
    {"none", "None"},
    {"tl7", "TL7"},
    {"tl12", "TL12"},
}};

// Here the two texts differ by more than case: the stored one is a single camel-case word, the
// display one has spaces and a hyphen. Rewording the display text leaves stored values alone;
// changing the first text of a pair does not.
constexpr std::array<CaseText, kSensorArrayEnhancementCount> kSensorArrayEnhancements{{
    {"none", "None"},
    {"distributedArray", "Distributed Array"},
    {"extendedArray", "Extended Array"},
    {"rapidDeploymentExtendedArray", "Rapid-Deployment Extended Array"},
}};

constexpr std::array<CaseText, kMailDistributionArrayTierCount> kMailDistributionArrayTiers{{
    {"none", "None"},
    {"tl10", "TL10"},
    {"tl13", "TL13"},
}};

// There is no basic grade, so improved is case 1 here but case 2 in the solar, docking clamp and
// booby-trap tables. An index must not be carried from one enum to another.
constexpr std::array<CaseText, kSignalProcessingTierCount> kSignalProcessingTiers{{
    {"none", "None"},
    {"improved", "Improved"},
    {"enhanced", "Enhanced"},
}};

constexpr std::array<CaseText, kDockingClampTierCount> kDockingClampTiers{{
    {"none", "None"},
    {"basic", "Basic"},
    {"improved", "Improved"},
    {"enhanced", "Enhanced"},
    {"advanced", "Advanced"},
}};

// Holds the same texts as the docking clamp table but stays separate, so the wording of one option
// can change without touching the other.
constexpr std::array<CaseText, kBoobyTrappedAirlockTierCount> kBoobyTrappedAirlockTiers{{
    {"none", "None"},
    {"basic", "Basic"},
    {"improved", "Improved"},
    {"enhanced", "Enhanced"},
    {"advanced", "Advanced"},
}};

constexpr std::array<CaseText, kSwimmingPoolTypeCount> kSwimmingPoolTypes{{
    {"none", "None"},
    {"standard", "Standard"},
    {"endless", "Endless"},
}};

constexpr std::array<CaseText, kTheatreTierCount> kTheatreTiers{{
    {"none", "None"},
    {"basic", "Basic"},
    {"advanced", "Advanced"},
}};

// The display texts also open the escape pod line on the design's sheet, so a rewording here
// changes that line as well.
constexpr std::array<CaseText, kEscapePodTypeCount> kEscapePodTypes{{
    {"none", "None"},
    {"reentryCapsule", "Re-entry Capsule"},
    {"assaultCapsule", "Assault Capsule"},
    {"highSurvivabilityCapsule", "High-Survivability Capsule"},
    {"reentryPod", "Re-entry Pod"},
}};

}  // namespace

// The helper is given only the enum and its count, no list of cases, so it depends on the cases
// running from 0 without gaps and on the count being right. With 3 it yields none, tl12 and tl15.
// The result is a reference to a shared constant array, not a fresh copy; the functions below
// follow the same pattern.
const std::array<AdjustableHullTier, kAdjustableHullTierCount>& allAdjustableHullTiers() {
    return allEnumValues<AdjustableHullTier, kAdjustableHullTierCount>();
}
const std::array<BatteryTier, kBatteryTierCount>& allBatteryTiers() {
    return allEnumValues<BatteryTier, kBatteryTierCount>();
}
const std::array<SolarSystemTier, kSolarSystemTierCount>& allSolarSystemTiers() {
    return allEnumValues<SolarSystemTier, kSolarSystemTierCount>();
}
const std::array<JumpNetTier, kJumpNetTierCount>& allJumpNetTiers() {
    return allEnumValues<JumpNetTier, kJumpNetTierCount>();
}
const std::array<LoadingBeltTier, kLoadingBeltTierCount>& allLoadingBeltTiers() {
    return allEnumValues<LoadingBeltTier, kLoadingBeltTierCount>();
}
// Four cases, so the array ends with rapidDeploymentExtendedArray at index 3.
const std::array<SensorArrayEnhancement, kSensorArrayEnhancementCount>& allSensorArrayEnhancements() {
    return allEnumValues<SensorArrayEnhancement, kSensorArrayEnhancementCount>();
}
const std::array<MailDistributionArrayTier, kMailDistributionArrayTierCount>&
allMailDistributionArrayTiers() {
    return allEnumValues<MailDistributionArrayTier, kMailDistributionArrayTierCount>();
}
const std::array<SignalProcessingTier, kSignalProcessingTierCount>& allSignalProcessingTiers() {
    return allEnumValues<SignalProcessingTier, kSignalProcessingTierCount>();
}
const std::array<DockingClampTier, kDockingClampTierCount>& allDockingClampTiers() {
    return allEnumValues<DockingClampTier, kDockingClampTierCount>();
}
const std::array<BoobyTrappedAirlockTier, kBoobyTrappedAirlockTierCount>& allBoobyTrappedAirlockTiers() {
    return allEnumValues<BoobyTrappedAirlockTier, kBoobyTrappedAirlockTierCount>();
}
const std::array<SwimmingPoolType, kSwimmingPoolTypeCount>& allSwimmingPoolTypes() {
    return allEnumValues<SwimmingPoolType, kSwimmingPoolTypeCount>();
}
const std::array<TheatreTier, kTheatreTierCount>& allTheatreTiers() {
    return allEnumValues<TheatreTier, kTheatreTierCount>();
}
const std::array<EscapePodType, kEscapePodTypeCount>& allEscapePodTypes() {
    return allEnumValues<EscapePodType, kEscapePodTypeCount>();
}

// The overload picks the table from the argument's type, and the value picks the entry. Pairing a
// value with another enum's table would still compile when edited by hand, so each overload must
// name its own table.
std::string_view toString(AdjustableHullTier value) {
    return rawText(kAdjustableHullTiers, value);
}
std::string_view toString(BatteryTier value) {
    return rawText(kBatteryTiers, value);
}
std::string_view toString(SolarSystemTier value) {
    return rawText(kSolarSystemTiers, value);
}
std::string_view toString(JumpNetTier value) {
    return rawText(kJumpNetTiers, value);
}
std::string_view toString(LoadingBeltTier value) {
    return rawText(kLoadingBeltTiers, value);
}
// For extendedArray, case 2, this gives the third entry's first text, "extendedArray".
std::string_view toString(SensorArrayEnhancement value) {
    return rawText(kSensorArrayEnhancements, value);
}
std::string_view toString(MailDistributionArrayTier value) {
    return rawText(kMailDistributionArrayTiers, value);
}
std::string_view toString(SignalProcessingTier value) {
    return rawText(kSignalProcessingTiers, value);
}
std::string_view toString(DockingClampTier value) {
    return rawText(kDockingClampTiers, value);
}
std::string_view toString(BoobyTrappedAirlockTier value) {
    return rawText(kBoobyTrappedAirlockTiers, value);
}
std::string_view toString(SwimmingPoolType value) {
    return rawText(kSwimmingPoolTypes, value);
}
std::string_view toString(TheatreTier value) {
    return rawText(kTheatreTiers, value);
}
std::string_view toString(EscapePodType value) {
    return rawText(kEscapePodTypes, value);
}

// The enum has to be named in the call because neither the table nor the text says which type to
// return. The position of the matching entry becomes the case: "tl15" is found at 2 and gives
// AdjustableHullTier::tl15.
std::optional<AdjustableHullTier> parseAdjustableHullTier(std::string_view text) {
    return caseOfRawText<AdjustableHullTier>(kAdjustableHullTiers, text);
}
// The text "none" is a match and gives BatteryTier::none; an empty optional means that no entry
// matched. Callers have to keep the two apart.
std::optional<BatteryTier> parseBatteryTier(std::string_view text) {
    return caseOfRawText<BatteryTier>(kBatteryTiers, text);
}
std::optional<SolarSystemTier> parseSolarSystemTier(std::string_view text) {
    return caseOfRawText<SolarSystemTier>(kSolarSystemTiers, text);
}
std::optional<JumpNetTier> parseJumpNetTier(std::string_view text) {
    return caseOfRawText<JumpNetTier>(kJumpNetTiers, text);
}
std::optional<LoadingBeltTier> parseLoadingBeltTier(std::string_view text) {
    return caseOfRawText<LoadingBeltTier>(kLoadingBeltTiers, text);
}
// Undoes the toString above: "distributedArray" comes back as case 1, while the display text
// "Distributed Array" matches nothing.
std::optional<SensorArrayEnhancement> parseSensorArrayEnhancement(std::string_view text) {
    return caseOfRawText<SensorArrayEnhancement>(kSensorArrayEnhancements, text);
}
std::optional<MailDistributionArrayTier> parseMailDistributionArrayTier(std::string_view text) {
    return caseOfRawText<MailDistributionArrayTier>(kMailDistributionArrayTiers, text);
}
std::optional<SignalProcessingTier> parseSignalProcessingTier(std::string_view text) {
    return caseOfRawText<SignalProcessingTier>(kSignalProcessingTiers, text);
}
std::optional<DockingClampTier> parseDockingClampTier(std::string_view text) {
    return caseOfRawText<DockingClampTier>(kDockingClampTiers, text);
}
// Accepts the same five texts as the docking clamp parser, so a text passed to the wrong one of
// the two is still parsed without complaint.
std::optional<BoobyTrappedAirlockTier> parseBoobyTrappedAirlockTier(std::string_view text) {
    return caseOfRawText<BoobyTrappedAirlockTier>(kBoobyTrappedAirlockTiers, text);
}
std::optional<SwimmingPoolType> parseSwimmingPoolType(std::string_view text) {
    return caseOfRawText<SwimmingPoolType>(kSwimmingPoolTypes, text);
}
std::optional<TheatreTier> parseTheatreTier(std::string_view text) {
    return caseOfRawText<TheatreTier>(kTheatreTiers, text);
}
std::optional<EscapePodType> parseEscapePodType(std::string_view text) {
    return caseOfRawText<EscapePodType>(kEscapePodTypes, text);
}

// Reads the same entry as toString but takes its second text.
std::string_view displayName(AdjustableHullTier value) {
    return displayText(kAdjustableHullTiers, value);
}
std::string_view displayName(BatteryTier value) {
    return displayText(kBatteryTiers, value);
}
// The solar sheet line uses this text for its tier, and so does the docking clamp line with its
// own overload.
std::string_view displayName(SolarSystemTier value) {
    return displayText(kSolarSystemTiers, value);
}
std::string_view displayName(JumpNetTier value) {
    return displayText(kJumpNetTiers, value);
}
std::string_view displayName(LoadingBeltTier value) {
    return displayText(kLoadingBeltTiers, value);
}
std::string_view displayName(SensorArrayEnhancement value) {
    return displayText(kSensorArrayEnhancements, value);
}
std::string_view displayName(MailDistributionArrayTier value) {
    return displayText(kMailDistributionArrayTiers, value);
}
std::string_view displayName(SignalProcessingTier value) {
    return displayText(kSignalProcessingTiers, value);
}
std::string_view displayName(DockingClampTier value) {
    return displayText(kDockingClampTiers, value);
}
std::string_view displayName(BoobyTrappedAirlockTier value) {
    return displayText(kBoobyTrappedAirlockTiers, value);
}
std::string_view displayName(SwimmingPoolType value) {
    return displayText(kSwimmingPoolTypes, value);
}
std::string_view displayName(TheatreTier value) {
    return displayText(kTheatreTiers, value);
}
// For reentryPod, the last entry, this gives "Re-entry Pod".
std::string_view displayName(EscapePodType value) {
    return displayText(kEscapePodTypes, value);
}

}  // namespace orv
