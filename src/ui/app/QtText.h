#pragma once
// Core texts are UTF-8 std strings; this turns them into QString at the widget edge.

#include <QString>

#include <string_view>

namespace orv {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orv
