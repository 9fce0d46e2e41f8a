#pragma once
// The High Guard sections of the designer form are tables, not code: each section is a list of
// row descriptors (HighGuardSection), and one generic builder (HighGuardSectionBuilder.h) turns
// a list into form rows. A descriptor names its kind, key, label, the field it edits (a member
// of the design's High Guard options or of its software suite), its range, when it is shown and,
// for a readout, the function of the design that gives its text.
//
//     constexpr std::array kRows{
//         Row::number("stable", "Stable", &HighGuardOptions::stableTons, 0, 200),
//         Row::readout("stableCapacity", "Stable Capacity", stableCapacityText, hasStable),
//     };

#include "core/ships/model/HighGuardOptions.h"
#include "core/ships/model/SoftwareSuite.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orv {

struct ShipDesign;

enum class HighGuardRowKind {
    number,      // the labelled number row: a field and step buttons over lower...upper
    stepper,     // step buttons over lower...upper, showing text ("25%")
    checkbox,    // a check box without a panel
    tierPicker,  // a menu of every case of the field's tier, none disabled
    readout,     // a readout card titled label, showing text
    warning,     // label as a warning line
};

// The field a row edits; monostate for a readout or a warning.
using HighGuardField =
    std::variant<std::monostate, std::int64_t HighGuardOptions::*, bool HighGuardOptions::*,
                 std::int64_t SoftwareSuite::*, bool SoftwareSuite::*, AdjustableHullTier HighGuardOptions::*,
                 BatteryTier HighGuardOptions::*, SolarSystemTier HighGuardOptions::*,
                 JumpNetTier HighGuardOptions::*, LoadingBeltTier HighGuardOptions::*,
                 SensorArrayEnhancement HighGuardOptions::*, MailDistributionArrayTier HighGuardOptions::*,
                 SignalProcessingTier HighGuardOptions::*, DockingClampTier HighGuardOptions::*,
                 BoobyTrappedAirlockTier HighGuardOptions::*, SwimmingPoolType HighGuardOptions::*,
                 TheatreTier HighGuardOptions::*, EscapePodType HighGuardOptions::*>;

using DesignCondition = bool (*)(const ShipDesign&);
using DesignText = std::string (*)(const ShipDesign&);

struct HighGuardRowTemplate {
    HighGuardRowKind kind = HighGuardRowKind::readout;
    std::string_view id;     // the row's key within its section: "hg.<section>.<id>"
    std::string_view label;  // label, readout title or warning text
    HighGuardField field;
    std::int64_t lower = 0;  // number, stepper: the step buttons' range
    std::int64_t upper = 0;
    DesignCondition shownWhen = nullptr;  // null: always shown
    DesignText text = nullptr;            // readout, stepper

    template <class Record>
    static constexpr HighGuardRowTemplate number(std::string_view id, std::string_view label,
                                             std::int64_t Record::*field, std::int64_t lower,
                                             std::int64_t upper, DesignCondition shownWhen = nullptr) {
        return {HighGuardRowKind::number, id, label, field, lower, upper, shownWhen, nullptr};
    }
    template <class Record>
    static constexpr HighGuardRowTemplate stepper(std::string_view id, std::string_view label,
                                              std::int64_t Record::*field, std::int64_t lower,
                                              std::int64_t upper, DesignText text,
                                              DesignCondition shownWhen = nullptr) {
        return {HighGuardRowKind::stepper, id, label, field, lower, upper, shownWhen, text};
    }
    template <class Record>
    static constexpr HighGuardRowTemplate checkbox(std::string_view id, std::string_view label,
                                               bool Record::*field, DesignCondition shownWhen = nullptr) {
        return {HighGuardRowKind::checkbox, id, label, field, 0, 0, shownWhen, nullptr};
    }
    template <class Tier>
    static constexpr HighGuardRowTemplate tierPicker(std::string_view id, std::string_view label,
                                                 Tier HighGuardOptions::*field) {
        return {HighGuardRowKind::tierPicker, id, label, field, 0, 0, nullptr, nullptr};
    }
    static constexpr HighGuardRowTemplate readout(std::string_view id, std::string_view title, DesignText text,
                                              DesignCondition shownWhen) {
        return {HighGuardRowKind::readout, id, title, std::monostate{}, 0, 0, shownWhen, text};
    }
    static constexpr HighGuardRowTemplate warning(std::string_view id, std::string_view text,
                                              DesignCondition shownWhen) {
        return {HighGuardRowKind::warning, id, text, std::monostate{}, 0, 0, shownWhen, nullptr};
    }
};

// One collapsible group of the High Guard block.
struct HighGuardSection {
    std::string_view id;     // the group's key: "hg.<id>"
    std::string_view title;  // "Structure"
    std::span<const HighGuardRowTemplate> rows;
};

}  // namespace orv
