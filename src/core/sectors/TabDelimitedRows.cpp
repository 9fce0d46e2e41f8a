/*
 * Reads a tab-delimited table into rows keyed by column name. The text is first unwrapped if it is
 * a JSON string, then cut into numbered lines, and the first line that is no comment becomes the
 * header for those after it. Names and values are copied into the rows, so the result does not
 * depend on the input text staying alive.
 */
#include "core/sectors/TabDelimitedRows.h"

#include "core/sectors/SectorText.h"
#include "core/util/JsonReader.h"

#include <optional>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {

namespace {

// The service may answer with the whole table inside one JSON string.
std::optional<std::string> unwrapJsonString(std::string_view text) {
    const std::string_view trimmed = trimWhiteSpaceAndNewlines(text);
    // The first character decides cheaply: an ordinary table is not parsed as JSON, and one that
    // merely starts with a quote fails the parse and is read as it stands.
    if (trimmed.empty() || trimmed.front() != '"')
        return std::nullopt;
    auto document = JsonDocument::parse(trimmed);
    if (!document || !document->root().isString())
        return std::nullopt;
    return document->root().asString();
}

std::vector<std::string_view> splitAtTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            // The rest after the last tab is a field even when empty, so "a\t\t" gives "a" and two
            // empty fields and columns keep their places.
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

}  // namespace

NumberedRows readTabDelimitedRows(std::string_view text) {
    const std::optional<std::string> unwrapped = unwrapJsonString(text);
    // The view points into unwrapped, which must therefore outlive the loop below.
    const std::string_view body = unwrapped ? std::string_view(*unwrapped) : text;

    NumberedRows rows;
    std::vector<std::string> header;
    bool haveHeader = false;
    for (const SectorLine& line : numberedSectorLines(body)) {
        if (line.text.front() == '#')
            continue;
        const std::vector<std::string_view> fields = splitAtTabs(line.text);
        if (!haveHeader) {
            header.assign(fields.begin(), fields.end());
            haveHeader = true;
            continue;
        }
        SectorRow row;
        // Surplus fields are dropped, and missing ones leave their column out of the row instead
        // of storing an empty value.
        const std::size_t shared = std::min(header.size(), fields.size());
        for (std::size_t i = 0; i < shared; ++i)
            row.insert_or_assign(header[i], std::string(fields[i]));
        rows.add(line.number, std::move(row));
    }
    return rows;
}

SectorRows parseTabDelimitedRows(std::string_view text) {
    return readTabDelimitedRows(text).rows;
}

}  // namespace orv::TravellerMapImporter
