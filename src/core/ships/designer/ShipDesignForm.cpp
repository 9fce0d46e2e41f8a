/*
 * Keeps the list of rows in step with the session and turns the user's input into edits of the
 * design. An input finds its row by key, checks that it can be used, and passes the row's writer
 * to the session. The session's change signal then rebuilds the rows and is passed on to
 * listeners.
 */
#include "core/ships/designer/ShipDesignForm.h"

#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/ShipDesignerSession.h"

#include <cmath>
#include <utility>

namespace orv {

// The first build comes before the connection, so the rows are ready after construction without
// changed being sent. Later, rebuild runs before changed, so listeners read the new rows.
ShipDesignForm::ShipDesignForm(ShipDesignerSession& session, std::span<const DesignFormStep> steps)
    : session_(session), steps_(steps) {
    rebuild();
    connection_ = session_.changed.connect([this] {
        rebuild();
        changed();
    });
}

// Replaces the whole vector, so a row pointer obtained from find() must not be kept across a
// change of the design.
void ShipDesignForm::rebuild() {
    DesignRowList list(session_.design());
    for (DesignFormStep step : steps_)
        step(list);
    rows_ = list.take();
}

const DesignRow* ShipDesignForm::find(std::string_view key) const {
    for (const DesignRow& row : rows_)
        if (row.key == key)
            return &row;
    return nullptr;
}

// Visibility is checked on the row and on each group above it, but enabled only on the row itself.
// A group key that matches no row ends the walk without refusing the input.
const DesignRow* ShipDesignForm::live(std::string_view key) const {
    const DesignRow* row = find(key);
    if (!row || !row->enabled)
        return nullptr;
    // Bounded by the number of rows, so a group naming itself cannot loop.
    std::size_t depth = 0;
    for (const DesignRow* at = row; at; at = at->group.empty() ? nullptr : find(at->group)) {
        if (!at->shown || ++depth > rows_.size())
            return nullptr;
    }
    return row;
}

bool ShipDesignForm::enterInteger(std::string_view key, std::int64_t value) {
    const DesignRow* row = live(key);
    if (!row || !row->writeInteger)
        return false;
    // The writer is copied because the edit can rebuild the rows, which destroys the row it came
    // from while it is still running. The other inputs do the same.
    auto write = row->writeInteger;
    return session_.edit([&](ShipDesign& d) { write(d, value); });
}

bool ShipDesignForm::setChecked(std::string_view key, bool checked) {
    const DesignRow* row = live(key);
    if (!row || !row->writeChecked)
        return false;
    auto write = row->writeChecked;
    return session_.edit([&](ShipDesign& d) { write(d, checked); });
}

// The index is compared with the number of options before it is used, so one past the end is
// refused and not read.
bool ShipDesignForm::choose(std::string_view key, std::size_t option) {
    const DesignRow* row = live(key);
    if (!row || !row->writeOption || option >= row->options.size() || !row->options[option].enabled)
        return false;
    auto write = row->writeOption;
    return session_.edit([&](ShipDesign& d) { write(d, option); });
}

bool ShipDesignForm::enterText(std::string_view key, std::string text) {
    const DesignRow* row = live(key);
    if (!row || !row->writeText)
        return false;
    auto write = row->writeText;
    return session_.edit([&](ShipDesign& d) { write(d, std::move(text)); });
}

bool ShipDesignForm::enterDecimal(std::string_view key, double value) {
    const DesignRow* row = live(key);
    if (!row || !row->writeDecimal || !std::isfinite(value))
        return false;
    auto write = row->writeDecimal;
    return session_.edit([&](ShipDesign& d) { write(d, value); });
}

bool ShipDesignForm::press(std::string_view key) {
    const DesignRow* row = live(key);
    if (!row || !row->press)
        return false;
    auto action = row->press;
    return session_.edit([&](ShipDesign& d) { action(d); });
}

}  // namespace orv
