/*
 * Turns a section's table into form rows, choosing the kind of row mostly from the type of the
 * member being edited. Each descriptor passes through a visit of its field variant: an empty field
 * becomes a warning or a readout, and a member pointer becomes an editable row with a binding.
 * Visibility is settled afterwards, so hidden rows are still in the list.
 */
#include "core/ships/designer/highguard/HighGuardSectionBuilder.h"

#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"

#include <type_traits>
#include <utility>

namespace orv {

namespace {

// Every case of a tier, for its picker: one overload per tier of the options.
const auto& tierCases(AdjustableHullTier) {
    // The unnamed argument selects an overload by its type and its value is never read, which is
    // why appendField can pass T{}.
    return allAdjustableHullTiers();
}
const auto& tierCases(BatteryTier) {
    return allBatteryTiers();
}
const auto& tierCases(SolarSystemTier) {
    return allSolarSystemTiers();
}
const auto& tierCases(JumpNetTier) {
    return allJumpNetTiers();
}
const auto& tierCases(LoadingBeltTier) {
    return allLoadingBeltTiers();
}
const auto& tierCases(SensorArrayEnhancement) {
    return allSensorArrayEnhancements();
}
const auto& tierCases(MailDistributionArrayTier) {
    return allMailDistributionArrayTiers();
}
const auto& tierCases(SignalProcessingTier) {
    return allSignalProcessingTiers();
}
const auto& tierCases(DockingClampTier) {
    return allDockingClampTiers();
}
const auto& tierCases(BoobyTrappedAirlockTier) {
    return allBoobyTrappedAirlockTiers();
}
const auto& tierCases(SwimmingPoolType) {
    return allSwimmingPoolTypes();
}
const auto& tierCases(TheatreTier) {
    return allTheatreTiers();
}
const auto& tierCases(EscapePodType) {
    return allEscapePodTypes();
}

// Finds which part of the design holds a record. Anything but HighGuardOptions falls to the
// software suite, so a third record type in HighGuardField would need its own branch.
template <class Record>
constexpr auto recordOfDesign() {
    if constexpr (std::is_same_v<Record, HighGuardOptions>)
        return &ShipDesign::highGuard;
    else
        return &ShipDesign::software;
}

template <class Record, class T>
DesignBinding<T> bindMember(T Record::*field) {
    // A constant, so the lambdas use it without capturing it. They capture the member pointer
    // alone and receive the design on each call, which ties the binding to no particular design.
    constexpr auto record = recordOfDesign<Record>();
    return {[field](const ShipDesign& d) { return (d.*record).*field; },
            [field](ShipDesign& d, T value) { (d.*record).*field = std::move(value); }};
}

std::string textOf(const HighGuardRowTemplate& entry, const ShipDesign& d) {
    // A descriptor without a text function gives an empty string instead of a call through null.
    return entry.text ? entry.text(d) : std::string();
}

template <class Record, class T>
DesignRow& appendField(DesignRowList& rows, std::string key, const HighGuardRowTemplate& entry, T Record::*field) {
    std::string label(entry.label);
    // The branches must be if constexpr: tierCases has no overload for bool or a 64-bit integer,
    // so the picker call would not compile for them.
    if constexpr (std::is_same_v<T, bool>) {
        return rows.plainToggle(std::move(key), std::move(label), bindMember(field));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // Steppers and number rows both edit a 64-bit integer, so here the kind has to decide.
        if (entry.kind == HighGuardRowKind::stepper)
            return rows.stepper(std::move(key), std::move(label), textOf(entry, rows.design()),
                                bindMember(field), DesignRowList::validRange(entry.lower, entry.upper));
        return rows.labelledNumber(std::move(key), std::move(label), bindMember(field), entry.lower,
                                   entry.upper);
    } else {
        // No minimum level: every case is offered and none is ever disabled.
        return rows.picker(std::move(key), std::move(label), bindMember(field), tierCases(T{}));
    }
}

DesignRow& appendRow(DesignRowList& rows, std::string key, const HighGuardRowTemplate& entry) {
    // The lambda names DesignRow& as its return type because a deduced one would drop the
    // reference, and the caller sets shown through it.
    return std::visit(
        [&](auto field) -> DesignRow& {
            if constexpr (std::is_same_v<decltype(field), std::monostate>) {
                if (entry.kind == HighGuardRowKind::warning)
                    return rows.warning(std::move(key), std::string(entry.label));
                return rows.statCell(std::move(key), std::string(entry.label), textOf(entry, rows.design()));
            } else {
                return appendField(rows, std::move(key), entry, field);
            }
        },
        entry.field);
}

}  // namespace

void appendHighGuardSection(DesignRowList& rows, const HighGuardSection& section) {
    // Section "vaults" with row "door" would give "hg.vaults" and "hg.vaults.door", so row ids
    // need to be unique only within their section.
    const std::string group = "hg." + std::string(section.id);
    rows.beginDisclosure(group, std::string(section.title));
    for (const HighGuardRowTemplate& entry : section.rows) {
        DesignRow& row = appendRow(rows, group + "." + std::string(entry.id), entry);
        row.shown = !entry.shownWhen || entry.shownWhen(rows.design());
    }
    rows.endGroup();
}

}  // namespace orv
