#pragma once
// The star map's last pan and zoom: a map point p is shown at offset + scale * p.

namespace orv {

class JsonValue;
class JsonWriter;

struct MapOffset {
    double width = 0;
    double height = 0;
    friend bool operator==(const MapOffset&, const MapOffset&) = default;
};

struct MapTransform {
    double scale = 1;
    MapOffset offset;
    friend bool operator==(const MapTransform&, const MapTransform&) = default;
};

// {"scale": number, "offset": [width, height]}; both keys required.
MapTransform readMapTransform(const JsonValue& json);
void writeJson(JsonWriter& w, const MapTransform& transform);

}  // namespace orv
