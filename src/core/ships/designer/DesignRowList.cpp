/*
 * Builds the flat list of form rows that the steps fill. The row methods go through add(), which
 * appends a row and stamps it with the innermost open group, and then fill the fields their kind
 * reads. Input rows take the current value through the binding's getter at once and keep its
 * setter for later input, so building rows leaves the design unchanged. Groups nest as a stack of
 * keys, so each beginBlock() or beginDisclosure() needs its own endGroup().
 */
#include "core/ships/designer/DesignRowList.h"

#include <algorithm>

namespace orv {

// The reference points into rows_ and may dangle once another row is added, because the vector can
// reallocate. Callers should set extras such as `shown` or `enabled` on it straight away.
DesignRow& DesignRowList::add(DesignRowKind kind, std::string key, std::string label, std::string text) {
    DesignRow& row = rows_.emplace_back();
    row.kind = kind;
    row.key = std::move(key);
    // With no group open the key stays empty, which puts the row in the column itself.
    row.group = groups_.empty() ? std::string() : groups_.back();
    row.label = std::move(label);
    row.text = std::move(text);
    return row;
}

// The heading kinds read their words from label, so the text is passed on in the label's place.
DesignRow& DesignRowList::title(std::string key, std::string text) {
    return add(DesignRowKind::title, std::move(key), std::move(text));
}

DesignRow& DesignRowList::subtitle(std::string key, std::string text) {
    return add(DesignRowKind::subtitle, std::move(key), std::move(text));
}

DesignRow& DesignRowList::stepHeading(std::string key, std::string text) {
    return add(DesignRowKind::stepHeading, std::move(key), std::move(text));
}

DesignRow& DesignRowList::subStepHeading(std::string key, std::string text) {
    return add(DesignRowKind::subStepHeading, std::move(key), std::move(text));
}

// Notes, captions and warnings read text instead, so the label is passed empty.
DesignRow& DesignRowList::note(std::string key, std::string text) {
    return add(DesignRowKind::note, std::move(key), {}, std::move(text));
}

DesignRow& DesignRowList::caption(std::string key, std::string text) {
    return add(DesignRowKind::caption, std::move(key), {}, std::move(text));
}

DesignRow& DesignRowList::warning(std::string key, std::string text) {
    return add(DesignRowKind::warning, std::move(key), {}, std::move(text));
}

DesignRow& DesignRowList::statCell(std::string key, std::string title, std::string text) {
    return add(DesignRowKind::statCell, std::move(key), std::move(title), std::move(text));
}

DesignRow& DesignRowList::integer(std::string key, std::string label, std::string placeholder,
                                  DesignBinding<std::int64_t> binding, BoundedNumber range, int fieldWidth) {
    DesignRow& row = add(DesignRowKind::integer, std::move(key), std::move(label));
    row.placeholder = std::move(placeholder);
    row.fieldWidth = fieldWidth;
    // The value is taken as the design holds it, even outside the range; just the range itself is
    // corrected on the next line.
    row.value = binding.get(design_);
    row.range = validRange(range.minimum, range.maximum, range.step);
    row.writeInteger = std::move(binding.set);
    return row;
}

DesignRow& DesignRowList::labelledNumber(std::string key, std::string label,
                                         DesignBinding<std::int64_t> binding, std::int64_t lower,
                                         std::int64_t upper) {
    // The copy needs its own statement: label is moved from in the call below, and the order in
    // which arguments are evaluated is not fixed, so copying there could yield an empty
    // placeholder.
    std::string placeholder = label;
    return integer(std::move(key), std::move(label), std::move(placeholder), std::move(binding),
                   validRange(lower, upper), 60);
}

DesignRow& DesignRowList::stepper(std::string key, std::string label, std::string text,
                                  DesignBinding<std::int64_t> binding, BoundedNumber range) {
    // The text comes from the caller and is not derived from value, so both must be built from the
    // same field to agree.
    DesignRow& row = add(DesignRowKind::stepper, std::move(key), std::move(label), std::move(text));
    row.value = binding.get(design_);
    row.range = validRange(range.minimum, range.maximum, range.step);
    row.writeInteger = std::move(binding.set);
    return row;
}

DesignRow& DesignRowList::toggle(std::string key, std::string label, DesignBinding<bool> binding) {
    DesignRow& row = add(DesignRowKind::toggle, std::move(key), std::move(label));
    row.checked = binding.get(design_);
    row.writeChecked = std::move(binding.set);
    return row;
}

DesignRow& DesignRowList::plainToggle(std::string key, std::string label, DesignBinding<bool> binding) {
    // Both kinds carry the same data, so the row is built as a toggle and just its kind is
    // changed.
    DesignRow& row = toggle(std::move(key), std::move(label), std::move(binding));
    row.kind = DesignRowKind::plainToggle;
    return row;
}

DesignRow& DesignRowList::textField(std::string key, std::string label, std::string placeholder,
                                    DesignBinding<std::string> binding, int fieldWidth) {
    // The getter is used before the setter is moved out of the binding below.
    DesignRow& row = add(DesignRowKind::textField, std::move(key), std::move(label), binding.get(design_));
    row.placeholder = std::move(placeholder);
    row.fieldWidth = fieldWidth;
    row.writeText = std::move(binding.set);
    return row;
}

DesignRow& DesignRowList::decimal(std::string key, std::string label, std::string placeholder,
                                  DesignBinding<double> binding, int fieldWidth) {
    DesignRow& row = add(DesignRowKind::decimal, std::move(key), std::move(label));
    row.placeholder = std::move(placeholder);
    row.fieldWidth = fieldWidth;
    row.decimalValue = binding.get(design_);
    row.writeDecimal = std::move(binding.set);
    return row;
}

DesignRow& DesignRowList::button(std::string key, std::string label, std::string symbol,
                                 std::function<void(ShipDesign&)> press) {
    DesignRow& row = add(DesignRowKind::button, std::move(key), std::move(label));
    row.symbol = std::move(symbol);
    row.press = std::move(press);
    return row;
}

DesignRow& DesignRowList::pickerRow(std::string key, std::string label, std::vector<DesignOption> options,
                                    std::size_t selected,
                                    std::function<void(ShipDesign&, std::size_t)> write) {
    DesignRow& row = add(DesignRowKind::picker, std::move(key), std::move(label));
    row.options = std::move(options);
    // An index into options, which writeOption later receives in the same numbering.
    row.selected = selected;
    row.writeOption = std::move(write);
    return row;
}

DesignRow& DesignRowList::beginBlock(std::string key) {
    // The row is added before its key is pushed, so it belongs to the enclosing group and not to
    // itself. The key is copied here because the push still needs it.
    DesignRow& row = add(DesignRowKind::block, key);
    groups_.push_back(std::move(key));
    return row;
}

DesignRow& DesignRowList::beginDisclosure(std::string key, std::string title) {
    // Same order as in beginBlock(): first the row in the outer group, then the key for the rows
    // that follow.
    DesignRow& row = add(DesignRowKind::disclosure, key, std::move(title));
    groups_.push_back(std::move(key));
    return row;
}

void DesignRowList::endGroup() {
    // A call with no group open does nothing, since pop_back() on an empty vector is undefined.
    if (!groups_.empty())
        groups_.pop_back();
}

BoundedNumber DesignRowList::validRange(std::int64_t lower, std::int64_t upper, std::int64_t step) {
    // The lower bound wins: validRange(1, 0) gives 1 to 1, and validRange(0, 9) stays 0 to 9. The
    // step is passed through unchanged.
    return BoundedNumber{lower, std::max(lower, upper), step};
}

}  // namespace orv
