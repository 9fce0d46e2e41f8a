#pragma once
// The pictures the star map's renderer keeps between frames, in device pixels: small ellipses and
// texts as sprites (one for each look, size and quarter-pixel place), layers drawn once and
// blitted while the view moves by whole pixels, blurred clouds, and those clouds scaled up at
// their fraction of a pixel. After a whole frame only what it drew stays; after a part of one (the
// rest of the view is still shown) everything stays within a memory budget, the least recently
// drawn going first.

#include "core/map/scene/MapScene.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <QSizeF>

#include <cstdint>
#include <unordered_map>

class QFont;
class QPainter;
class QStaticText;
class QRectF;

namespace orv {

class MapPictureCache {
public:
    struct Picture {
        QImage image;
        QPoint offset;  // device pixels from the whole pixel at or left of and above the origin
        std::uint64_t frame = 0;
    };
    struct Blur {
        QImage image;
        QPointF offset;  // from the layer's cache origin to the picture's top-left corner
        QSizeF size;     // in view points
        std::uint64_t frame = 0;
    };

    // A frame, or a part of one, begins: what it asks for is marked as drawn by it.
    void beginDraw() { ++frame_; }
    std::uint64_t frame() const { return frame_; }
    void keepOnlyDrawn();
    void keepWithinBudget();

    const Picture* picture(std::uint64_t key);
    void keep(std::uint64_t key, Picture picture);
    const Blur* blur(std::uint64_t key);
    void keep(std::uint64_t key, Blur blur);

    // The ellipse from its sprite, when it is small enough and the painter only moves what it
    // draws; false when it is to be drawn as a path.
    bool drawEllipse(QPainter& painter, const SceneEllipse& ellipse);
    // A laid-out text (`id` names its layout and font) with its top-left corner at `topLeft`, from
    // a sprite for its colour and quarter-pixel place; false when it is to be drawn directly.
    bool drawText(QPainter& painter, std::uint64_t id, const QStaticText& text, const QFont& font, QRgb color,
                  const QPointF& topLeft, const QSizeF& size);
    // `image` stretched over `target`, kept at its fraction of a device pixel under `key`.
    bool drawScaled(QPainter& painter, std::uint64_t key, const QRectF& target, const QImage& image);

    std::size_t blurCount() const { return blurs_.size(); }
    std::size_t pictureCount() const { return pictures_.size(); }

private:
    struct SpriteKey {
        QRgb fill = 0;
        QRgb stroke = 0;
        std::uint16_t radiusX = 0;  // eighths of a device pixel
        std::uint16_t radiusY = 0;
        std::uint16_t width = 0;
        std::uint64_t rotation = 0;  // the angle's bits
        std::uint64_t quarterX = 0;  // of a device pixel
        std::uint64_t quarterY = 0;
        std::uint8_t flags = 0;  // filled 1, stroked 2
        friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& k) const noexcept;
    };

    struct TextSpriteKey {
        std::uint64_t id = 0;
        QRgb color = 0;
        std::uint64_t ratio = 0;    // the device pixel ratio's bits
        std::uint8_t quarters = 0;  // x in the low two bits, y in the next two
        friend bool operator==(const TextSpriteKey&, const TextSpriteKey&) = default;
    };
    struct TextSpriteKeyHash {
        std::size_t operator()(const TextSpriteKey& k) const noexcept;
    };
    struct TextSprite {
        QImage image;
        int margin = 0;  // device pixels around the text's box
    };

    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Blur> blurs_;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    std::unordered_map<SpriteKey, QImage, SpriteKeyHash> sprites_;
    qsizetype spriteBytes_ = 0;
    std::unordered_map<TextSpriteKey, TextSprite, TextSpriteKeyHash> textSprites_;
    qsizetype textSpriteBytes_ = 0;
};

}  // namespace orv
