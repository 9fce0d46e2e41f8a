/*
 * Blurs every row of the image and then every column of the result, which together give the
 * two-dimensional blur. Each line is handled by a running sum, so the cost per pixel does not grow
 * with the radius. The pixels are read and written as 32-bit QRgb values, so the image must have a
 * format of that size.
 */
#include "ui/map/ImageBlur.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace orv {

namespace {

// Three passes of a box blur along one line approach a Gaussian; pixels beyond the ends count as
// transparent. `step` is the distance between neighbours in pixels.
void boxBlurLine(QRgb* line, int count, int step, int radius, std::vector<QRgb>& scratch) {
    // Results go to a second buffer because the sums still have to subtract the unblurred pixels
    // behind the current one.
    scratch.resize(static_cast<std::size_t>(count));
    const int window = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        std::uint32_t a = 0, r = 0, g = 0, b = 0;
        // Loads pixels 0 to radius - 1; the main loop adds pixel i + radius before it writes pixel
        // i.
        for (int i = 0; i < std::min(radius, count); ++i) {
            const QRgb p = line[i * step];
            a += qAlpha(p), r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
        for (int i = 0; i < count; ++i) {
            if (i + radius < count) {
                const QRgb p = line[(i + radius) * step];
                a += qAlpha(p), r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            // Dividing by the full window near the ends too is what makes outside pixels count as
            // transparent. With radius 1, alphas 0, 255, 0 become 85, 85, 85, and 56, 85, 56 after
            // the next pass, as the division rounds down.
            scratch[static_cast<std::size_t>(i)] =
                qRgba(static_cast<int>(r / window), static_cast<int>(g / window),
                      static_cast<int>(b / window), static_cast<int>(a / window));
            if (i - radius >= 0) {
                const QRgb p = line[(i - radius) * step];
                a -= qAlpha(p), r -= qRed(p), g -= qGreen(p), b -= qBlue(p);
            }
        }
        for (int i = 0; i < count; ++i)
            line[i * step] = scratch[static_cast<std::size_t>(i)];
    }
}

}  // namespace

// Box width for three passes: sqrt(12 sigma^2 / 3 + 1).
void blurImage(QImage& image, double sigma) {
    // The radius is half of the box width less its middle pixel: sigma 4 gives sqrt(65) = 8.06, so
    // 3.53, rounded to 4, a window of 9. The floor of 1 means that even sigma 0 blurs a little.
    const int radius = std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const int width = image.width();
    const int height = image.height();
    // The distance between rows in pixels, taken from the bytes per line because a row may be
    // longer than the image is wide.
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    std::vector<QRgb> scratch;
    for (int y = 0; y < height; ++y)
        boxBlurLine(bits + y * stride, width, 1, radius, scratch);
    for (int x = 0; x < width; ++x)
        boxBlurLine(bits + x, height, stride, radius, scratch);
}

}  // namespace orv
