/*
 * Keeps the chosen universe as an id and looks up its row on demand, so the choice survives a
 * reordered list.
 */
#include "core/campaign/sheets/UniversePicker.h"

namespace orv {

void UniversePicker::choose(std::size_t row) {
    if (row < rows().size())
        selected_ = rows()[row].id;
}

Uuid UniversePicker::shownID() const {
    // With no choice made, the manager must have a universe open.
    return selected_ ? *selected_ : manager_->current()->id();
}

std::optional<std::size_t> UniversePicker::shownRow() const {
    const Uuid id = shownID();
    const auto& headers = rows();
    for (std::size_t i = 0; i < headers.size(); ++i)
        if (headers[i].id == id)
            return i;
    return std::nullopt;
}

std::string UniversePicker::placeholderText() const {
    return shownRow() ? std::string() : shownID().toString();
}

}  // namespace orv
