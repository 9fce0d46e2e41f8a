#pragma once
// A ship design the user keeps: the design with its identity and descriptive texts, stored as
// the "design.json" of its own folder (see SavedShipDesignsStore), and the header the ship lists
// read from the same file.
//
// The file is one JSON object of exactly nine keys, written with sorted keys at every level:
// "configurationName", "createdDate", "description", "design", "id", "imageFilenames",
// "modifiedDate", "shipName", "typeLabel". Reading is strict: each key present with its type
// (no null, no default), dates in the form of InternetDate.h; other keys are ignored, and so
// lost by the next save. The header needs only its five keys: a file whose design is damaged
// still lists, and fails only when the ship is opened.

#include "core/ships/model/ShipDesign.h"
#include "core/util/InternetDate.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonWriter;

struct SavedShipDesign {
    // What a ship list shows of a saved ship: the same values as the record in the same file.
    struct Header {
        Uuid id;
        std::string configurationName;
        std::string typeLabel;
        std::string shipName;
        WholeSeconds modifiedDate{};

        friend bool operator==(const Header&, const Header&) = default;
    };

    Uuid id = Uuid::random();      // also names the ship's folder
    std::string configurationName;  // the class or configuration the user gave ("Far Trader")
    std::string typeLabel;          // the type line the user gave
    std::string shipName;           // the ship's own name; lists are sorted by it
    std::string description;        // Markdown
    ShipDesign design;
    // Files of the ship's images folder that belong to it, in the order attached. A name that is
    // no plain file name (isPlainFileName) counts as missing wherever images are read.
    std::vector<std::string> imageFilenames;
    WholeSeconds createdDate = nowInWholeSeconds();
    WholeSeconds modifiedDate = createdDate;  // every save sets it to the time of the save

    Header header() const { return Header{id, configurationName, typeLabel, shipName, modifiedDate}; }
    // The ship's name, or its configuration name when it has none (not trimmed).
    const std::string& displayName() const { return shipName.empty() ? configurationName : shipName; }

    friend bool operator==(const SavedShipDesign&, const SavedShipDesign&) = default;
};

// The file's text: pretty-printed, keys sorted at every level. Fails, with the user's sentence,
// when the design cannot be written (checkWritable) or a date is outside the years 0–9999.
Result<std::string> encodeSavedShipDesign(const SavedShipDesign& record);
// The whole record, strictly; the failure names the first key that is wrong.
Result<SavedShipDesign> decodeSavedShipDesign(std::string_view text);
// The header alone: the five keys are read, everything else (the design too) is only stepped
// over, so the text must still be one complete JSON object. Succeeds whenever
// decodeSavedShipDesign does, with that record's header.
Result<SavedShipDesign::Header> decodeSavedShipDesignHeader(std::string_view text);

// The header in the record's forms, its five keys only (no file holds one alone).
void writeJson(JsonWriter& w, const SavedShipDesign::Header& header);

}  // namespace orv

template <>
struct std::hash<orv::SavedShipDesign> {
    std::size_t operator()(const orv::SavedShipDesign& record) const noexcept;
};

template <>
struct std::hash<orv::SavedShipDesign::Header> {
    std::size_t operator()(const orv::SavedShipDesign::Header& header) const noexcept;
};
