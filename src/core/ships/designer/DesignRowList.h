#pragma once
// What a step of the designer form writes its rows into. A step is a function of the design
// (see DesignFormSteps.h): it adds every row it may show, in form order, each with its
// condition in `shown`, so that a hidden row keeps its widget and its place.
//
//     void appendDrivesStep(DesignRowList& rows) {
//         const ShipDesign& d = rows.design();
//         rows.stepHeading("drives.heading", "Step 2: Install Drives");
//         rows.toggle("drives.reaction", "Reaction Drive (TL7)", bindField<&ShipDesign::hasReactionDrive>())
//             .enabled = d.techLevel >= 7;
//         rows.statCell("drives.reactionTons", "Reaction Tonnage",
//         DesignNumbers::tons(d.reactionDriveTonnage()))
//             .shown = d.hasReactionDrive;
//     }

#include "core/ships/designer/DesignBinding.h"
#include "core/ships/designer/DesignRow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv {

class DesignRowList {
public:
    explicit DesignRowList(const ShipDesign& design) : design_(design) {}

    const ShipDesign& design() const { return design_; }

    // --- texts ---
    DesignRow& title(std::string key, std::string text);
    DesignRow& subtitle(std::string key, std::string text);
    DesignRow& stepHeading(std::string key, std::string text);
    DesignRow& subStepHeading(std::string key, std::string text);
    DesignRow& note(std::string key, std::string text);
    DesignRow& caption(std::string key, std::string text);
    DesignRow& warning(std::string key, std::string text);
    // A readout card: "title: text".
    DesignRow& statCell(std::string key, std::string title, std::string text);

    // --- inputs ---
    // "label:", a whole-number field titled `placeholder`, `fieldWidth` points wide, and step
    // buttons over `range`. A typed number is stored as it is; only the buttons keep to the range.
    DesignRow& integer(std::string key, std::string label, std::string placeholder,
                       DesignBinding<std::int64_t> binding, BoundedNumber range, int fieldWidth);
    // The labelled number row of counts and tonnages: field titled with the label, 60 points,
    // step 1 from `lower` to `upper` (an upper bound below the lower one becomes the lower one).
    DesignRow& labelledNumber(std::string key, std::string label, DesignBinding<std::int64_t> binding,
                              std::int64_t lower, std::int64_t upper);
    // "label:" and step buttons over `range`, showing `text` ("Thrust 2", "4 (max 9)").
    DesignRow& stepper(std::string key, std::string label, std::string text,
                       DesignBinding<std::int64_t> binding, BoundedNumber range);
    DesignRow& toggle(std::string key, std::string label, DesignBinding<bool> binding);
    DesignRow& plainToggle(std::string key, std::string label, DesignBinding<bool> binding);
    DesignRow& textField(std::string key, std::string label, std::string placeholder,
                         DesignBinding<std::string> binding, int fieldWidth = 0);
    // "label:" and a decimal field titled `placeholder`, committed like an integer row's field.
    DesignRow& decimal(std::string key, std::string label, std::string placeholder,
                       DesignBinding<double> binding, int fieldWidth = 0);
    DesignRow& button(std::string key, std::string label, std::string symbol,
                      std::function<void(ShipDesign&)> press);

    // A menu of every case of `cases`, each shown by its display text; `minimumLevel` (a case to
    // an optional level) disables the cases above the design's technology level.
    template <class E, std::size_t N>
    DesignRow& picker(
        std::string key, std::string label, DesignBinding<E> binding, const std::array<E, N>& cases,
        const std::type_identity_t<std::function<std::optional<std::int64_t>(E)>>& minimumLevel = {});

    // --- groups ---
    // The rows added until endGroup() belong to the block or the disclosure group `key`.
    DesignRow& beginBlock(std::string key);
    DesignRow& beginDisclosure(std::string key, std::string title);
    void endGroup();

    // A range whose upper bound is never below its lower one, whatever a file holds.
    static BoundedNumber validRange(std::int64_t lower, std::int64_t upper, std::int64_t step = 1);

    std::vector<DesignRow> take() { return std::move(rows_); }

private:
    DesignRow& add(DesignRowKind kind, std::string key, std::string label = {}, std::string text = {});
    DesignRow& pickerRow(std::string key, std::string label, std::vector<DesignOption> options,
                         std::size_t selected, std::function<void(ShipDesign&, std::size_t)> write);

    const ShipDesign& design_;
    std::vector<DesignRow> rows_;
    std::vector<std::string> groups_;
};

template <class E, std::size_t N>
DesignRow& DesignRowList::picker(
    std::string key, std::string label, DesignBinding<E> binding, const std::array<E, N>& cases,
    const std::type_identity_t<std::function<std::optional<std::int64_t>(E)>>& minimumLevel) {
    const E current = binding.get(design_);
    std::vector<DesignOption> options;
    options.reserve(N);
    std::size_t selected = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const auto level = minimumLevel ? minimumLevel(cases[i]) : std::nullopt;
        options.push_back({std::string(displayName(cases[i])), !level || design_.techLevel >= *level});
        if (cases[i] == current)
            selected = i;
    }
    DesignRow& row = pickerRow(std::move(key), std::move(label), std::move(options), selected,
                               [cases, set = std::move(binding.set)](ShipDesign& d, std::size_t option) {
                                   set(d, cases.at(option));
                               });
    row.text = std::string(displayName(current));
    return row;
}

}  // namespace orv
