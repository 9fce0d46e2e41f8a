#pragma once
// A Traveller's datasheet as a page for the one-page PDF writer: the portrait and the identity
// lines, a divider and the stat block read-only, black on white, `pageWidth` points of content
// with 32 of margin on every side (624 points wide for the sheet's 560), as tall as it needs.

#include <QByteArray>
#include <QWidget>

#include "core/util/Result.h"

#include <filesystem>

namespace orv {

class ImageLoader;
class TravellerPortraits;
class TravellerStatBlock;
struct Traveller;

inline constexpr int kTravellerPageWidth = 560;

class TravellerPDFPage : public QWidget {
    Q_OBJECT
public:
    // `images` may be null: no portrait.
    TravellerPDFPage(const Traveller& traveller, ImageLoader* images, const TravellerPortraits& portraits,
                     int pageWidth = kTravellerPageWidth, QWidget* parent = nullptr);

    TravellerStatBlock* statBlock() const { return statBlock_; }
    bool showsPortrait() const { return showsPortrait_; }

private:
    TravellerStatBlock* statBlock_;
    bool showsPortrait_ = false;
};

// The sheet's PDF bytes, or why none could be made.
Result<QByteArray> renderTravellerPdf(const Traveller& traveller, ImageLoader* images,
                                      const TravellerPortraits& portraits);
// The same written to `file`.
Status writeTravellerPdf(const Traveller& traveller, ImageLoader* images, const TravellerPortraits& portraits,
                         const std::filesystem::path& file);

}  // namespace orv
