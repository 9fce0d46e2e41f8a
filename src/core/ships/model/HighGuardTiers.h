/*
 * Declares the tier enums of the High Guard options with the functions that list, store, parse and
 * show them. Every enum gets the same set: a count, an all... list, toString, a parse function,
 * displayName and a hash. The stored text is the link between them, since toString writes it, the
 * parse function reads it back and the hash is taken from it. A new case therefore needs its count
 * raised and an entry at the same position in its text table, and in its price tables where it has
 * them.
 */
#pragma once
// The tiers of the High Guard construction options. Each lists "none" first, then its grades in
// declaration order (the order pickers offer and price tables are indexed by); each is stored by
// its raw value, the case name, and shown by its display text.

#include "core/ships/model/EnumRawTextHash.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orv {

// No case is given an explicit number, so each enum here counts up from 0 and none is 0. Those
// numbers are used directly as table indexes, so a case inserted in the middle shifts all the
// later ones.
enum class AdjustableHullTier { none, tl12, tl15 };
enum class BatteryTier { none, tl10, tl12 };
enum class SolarSystemTier { none, basic, improved, enhanced, advanced };
enum class JumpNetTier { none, interplanetary, interstellar };
enum class LoadingBeltTier { none, tl7, tl12 };
// The case names are repeated as the stored texts, so renaming a case and its text would leave
// values saved earlier without a match.
enum class SensorArrayEnhancement { none, distributedArray, extendedArray, rapidDeploymentExtendedArray };
enum class MailDistributionArrayTier { none, tl10, tl13 };
// Begins at improved, without a basic grade, unlike the solar, docking clamp and booby-trap enums.
enum class SignalProcessingTier { none, improved, enhanced };
enum class DockingClampTier { none, basic, improved, enhanced, advanced };
enum class BoobyTrappedAirlockTier { none, basic, improved, enhanced, advanced };
enum class SwimmingPoolType { none, standard, endless };
enum class TheatreTier { none, basic, advanced };
// Kinds rather than rising grades, but handled in the same way: the position picks the tons and
// the price of one unit.
enum class EscapePodType { none, reentryCapsule, assaultCapsule, highSurvivabilityCapsule, reentryPod };

// Written by hand, because the language cannot count an enum's cases. Each must equal the number
// of cases above, none included: it sizes the text and price tables and the list of all cases. Too
// low a count would leave the last case out of the list.
inline constexpr std::size_t kAdjustableHullTierCount = 3;
inline constexpr std::size_t kBatteryTierCount = 3;
inline constexpr std::size_t kSolarSystemTierCount = 5;
inline constexpr std::size_t kJumpNetTierCount = 3;
inline constexpr std::size_t kLoadingBeltTierCount = 3;
inline constexpr std::size_t kSensorArrayEnhancementCount = 4;
inline constexpr std::size_t kMailDistributionArrayTierCount = 3;
inline constexpr std::size_t kSignalProcessingTierCount = 3;
inline constexpr std::size_t kDockingClampTierCount = 5;
inline constexpr std::size_t kBoobyTrappedAirlockTierCount = 5;
inline constexpr std::size_t kSwimmingPoolTypeCount = 3;
inline constexpr std::size_t kTheatreTierCount = 3;
// Five with none: three capsules, one pod and the empty choice.
inline constexpr std::size_t kEscapePodTypeCount = 5;

// Every case in declaration order.
const std::array<AdjustableHullTier, kAdjustableHullTierCount>& allAdjustableHullTiers();
// The list includes none, so a picker filled from it also offers the choice of not fitting the
// option.
const std::array<BatteryTier, kBatteryTierCount>& allBatteryTiers();
const std::array<SolarSystemTier, kSolarSystemTierCount>& allSolarSystemTiers();
const std::array<JumpNetTier, kJumpNetTierCount>& allJumpNetTiers();
const std::array<LoadingBeltTier, kLoadingBeltTierCount>& allLoadingBeltTiers();
const std::array<SensorArrayEnhancement, kSensorArrayEnhancementCount>& allSensorArrayEnhancements();
const std::array<MailDistributionArrayTier, kMailDistributionArrayTierCount>& allMailDistributionArrayTiers();
const std::array<SignalProcessingTier, kSignalProcessingTierCount>& allSignalProcessingTiers();
const std::array<DockingClampTier, kDockingClampTierCount>& allDockingClampTiers();
const std::array<BoobyTrappedAirlockTier, kBoobyTrappedAirlockTierCount>& allBoobyTrappedAirlockTiers();
const std::array<SwimmingPoolType, kSwimmingPoolTypeCount>& allSwimmingPoolTypes();
const std::array<TheatreTier, kTheatreTierCount>& allTheatreTiers();
const std::array<EscapePodType, kEscapePodTypeCount>& allEscapePodTypes();

// The stored raw value: the case name ("rapidDeploymentExtendedArray").
std::string_view toString(AdjustableHullTier value);
// One overload per enum, chosen by the argument's type. The enums are scoped and do not convert to
// each other or to int, so a plain number cannot be passed by mistake.
std::string_view toString(BatteryTier value);
std::string_view toString(SolarSystemTier value);
std::string_view toString(JumpNetTier value);
std::string_view toString(LoadingBeltTier value);
std::string_view toString(SensorArrayEnhancement value);
std::string_view toString(MailDistributionArrayTier value);
std::string_view toString(SignalProcessingTier value);
std::string_view toString(DockingClampTier value);
std::string_view toString(BoobyTrappedAirlockTier value);
std::string_view toString(SwimmingPoolType value);
std::string_view toString(TheatreTier value);
std::string_view toString(EscapePodType value);

// The case of a raw value, matched exactly (case-sensitive); none for any other text.
std::optional<AdjustableHullTier> parseAdjustableHullTier(std::string_view text);
// These cannot be overloads of a single name as toString is, because they all take the same text
// and differ only in the type returned. Hence the enum's name in each function name.
std::optional<BatteryTier> parseBatteryTier(std::string_view text);
std::optional<SolarSystemTier> parseSolarSystemTier(std::string_view text);
std::optional<JumpNetTier> parseJumpNetTier(std::string_view text);
std::optional<LoadingBeltTier> parseLoadingBeltTier(std::string_view text);
std::optional<SensorArrayEnhancement> parseSensorArrayEnhancement(std::string_view text);
std::optional<MailDistributionArrayTier> parseMailDistributionArrayTier(std::string_view text);
std::optional<SignalProcessingTier> parseSignalProcessingTier(std::string_view text);
std::optional<DockingClampTier> parseDockingClampTier(std::string_view text);
std::optional<BoobyTrappedAirlockTier> parseBoobyTrappedAirlockTier(std::string_view text);
std::optional<SwimmingPoolType> parseSwimmingPoolType(std::string_view text);
std::optional<TheatreTier> parseTheatreTier(std::string_view text);
std::optional<EscapePodType> parseEscapePodType(std::string_view text);

// The text pickers and sheets show: "TL12", "Rapid-Deployment Extended Array", "Re-entry Pod".
std::string_view displayName(AdjustableHullTier value);
// For showing only: a display text does not parse back, since "TL12" is not the stored "tl12".
std::string_view displayName(BatteryTier value);
std::string_view displayName(SolarSystemTier value);
std::string_view displayName(JumpNetTier value);
std::string_view displayName(LoadingBeltTier value);
std::string_view displayName(SensorArrayEnhancement value);
std::string_view displayName(MailDistributionArrayTier value);
std::string_view displayName(SignalProcessingTier value);
std::string_view displayName(DockingClampTier value);
std::string_view displayName(BoobyTrappedAirlockTier value);
std::string_view displayName(SwimmingPoolType value);
std::string_view displayName(TheatreTier value);
std::string_view displayName(EscapePodType value);

}  // namespace orv

// Hashed by raw value.
template <>
struct std::hash<orv::AdjustableHullTier> : orv::EnumRawTextHash<orv::AdjustableHullTier> {};
// These specialisations stand outside the orv namespace because they belong to std, and they let
// the tiers serve as keys in unordered containers. Each must be declared before the first use of
// that hash, which is why they sit beside the enums and not with the code that needs them.
template <>
struct std::hash<orv::BatteryTier> : orv::EnumRawTextHash<orv::BatteryTier> {};
template <>
struct std::hash<orv::SolarSystemTier> : orv::EnumRawTextHash<orv::SolarSystemTier> {};
template <>
struct std::hash<orv::JumpNetTier> : orv::EnumRawTextHash<orv::JumpNetTier> {};
template <>
struct std::hash<orv::LoadingBeltTier> : orv::EnumRawTextHash<orv::LoadingBeltTier> {};
// Each specialisation only inherits the shared hasher for its own enum, so the hashing rule is
// kept in one place for all of them.
template <>
struct std::hash<orv::SensorArrayEnhancement> : orv::EnumRawTextHash<orv::SensorArrayEnhancement> {};
template <>
struct std::hash<orv::MailDistributionArrayTier> : orv::EnumRawTextHash<orv::MailDistributionArrayTier> {};
template <>
struct std::hash<orv::SignalProcessingTier> : orv::EnumRawTextHash<orv::SignalProcessingTier> {};
template <>
struct std::hash<orv::DockingClampTier> : orv::EnumRawTextHash<orv::DockingClampTier> {};
template <>
struct std::hash<orv::BoobyTrappedAirlockTier> : orv::EnumRawTextHash<orv::BoobyTrappedAirlockTier> {};
template <>
struct std::hash<orv::SwimmingPoolType> : orv::EnumRawTextHash<orv::SwimmingPoolType> {};
template <>
struct std::hash<orv::TheatreTier> : orv::EnumRawTextHash<orv::TheatreTier> {};
// A new tier enum needs a line like this as well; without it std::hash falls back to the library's
// own hash for enums, which knows nothing of the stored text.
template <>
struct std::hash<orv::EscapePodType> : orv::EnumRawTextHash<orv::EscapePodType> {};
