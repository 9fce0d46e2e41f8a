#pragma once
// A Gaussian blur of a premultiplied image in place, as three passes of a box blur each way.

class QImage;

namespace orv {

// `sigma` is the standard deviation in pixels; pixels beyond the edges count as transparent.
void blurImage(QImage& image, double sigma);

}  // namespace orv
