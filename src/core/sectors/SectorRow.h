#pragma once
// One system line of a sector file as the readers give it: field name to field text.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orv {

// Looked up with string views as well as strings.
using SectorRow = std::map<std::string, std::string, std::less<>>;
using SectorRows = std::vector<SectorRow>;

// The rows of a text with the line each came from, so a refused row can be named by its line.
struct NumberedRows {
    SectorRows rows;
    std::vector<std::size_t> lines;  // the line number (from 1) of rows[i]

    void add(std::size_t line, SectorRow row) {
        rows.push_back(std::move(row));
        lines.push_back(line);
    }
    friend bool operator==(const NumberedRows&, const NumberedRows&) = default;
};

}  // namespace orv
