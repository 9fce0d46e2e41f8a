#pragma once
// The ship image window's size rule.

namespace orv {

// The size the ship image window shows a picture at, in points: the picture's own size with its
// longer side at most 720 (never enlarged); 480 × 360 for no picture or an empty one.
struct ShipImageDisplaySize {
    double width = 480;
    double height = 360;
    friend bool operator==(const ShipImageDisplaySize&, const ShipImageDisplaySize&) = default;
};
ShipImageDisplaySize shipImageDisplaySize(bool hasPicture, double width, double height);

}  // namespace orv
