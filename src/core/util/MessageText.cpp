/*
 * Trims trailing full stops, spaces and line breaks in any mix: "Disk full. \n" gives " (Disk
 * full)", "..." gives nothing.
 */
#include "core/util/MessageText.h"

namespace orv {

std::string reasonInParentheses(std::string_view reason) {
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' || reason.back() == '\n'))
        reason.remove_suffix(1);
    if (reason.empty())
        return {};
    return " (" + std::string(reason) + ")";
}

}  // namespace orv
