#pragma once
// The tab-delimited sector table (the web service's "TabDelimited" answer and .tab files).

#include "core/sectors/SectorRow.h"

#include <string_view>

namespace orv::TravellerMapImporter {

// The first line that does not begin with "#" names the columns (verbatim); every later line is
// a row of the names it has fields for, a repeated name taking the later column. A text that is
// one JSON string literal is decoded first. Never fails: nothing usable gives no rows.
SectorRows parseTabDelimitedRows(std::string_view text);
// The same rows, each with its line number (lines of the decoded text when it was a JSON string).
NumberedRows readTabDelimitedRows(std::string_view text);

}  // namespace orv::TravellerMapImporter
