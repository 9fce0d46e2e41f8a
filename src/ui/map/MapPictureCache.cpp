/*
 * Keeps rendered images so that a map redrawn with the same content is mostly blitted. Pictures
 * and blurs carry the number of the frame that last used them, and the two trimming methods drop
 * them by it, so trimming belongs after the drawing that stamps them. Ellipse and text sprites
 * carry no such number; each kind has a byte count and is thrown away whole when that grows too
 * large. The draw methods return false with nothing drawn when a case does not suit them, and the
 * caller then has to draw it another way.
 */
#include "ui/map/MapPictureCache.h"

#include "core/util/HashCombine.h"
#include "ui/map/MapPainting.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <algorithm>
#include <bit>
#include <cmath>

namespace orv {

// Whatever was not looked up, stored or drawn under the current frame_ goes. The ellipse and text
// sprites are not touched.
void MapPictureCache::keepOnlyDrawn() {
    std::erase_if(blurs_, [this](const auto& entry) { return entry.second.frame != frame_; });
    std::erase_if(pictures_, [this](const auto& entry) { return entry.second.frame != frame_; });
}

void MapPictureCache::keepWithinBudget() {
    constexpr qsizetype kBudget = 64 << 20;  // bytes of kept pictures
    const auto total = [this] {
        qsizetype bytes = 0;
        for (const auto& [key, blur] : blurs_)
            bytes += blur.image.sizeInBytes();
        for (const auto& [key, picture] : pictures_)
            bytes += picture.image.sizeInBytes();
        return bytes;
    };
    // Each pass drops every entry with the oldest stamp from both maps, so it may free more than
    // needed. With 30, 30 and 40 MiB from frames 3, 4 and 5 and frame_ at 5, the total goes from
    // 100 to 70 to 40 MiB and stops. Entries of the current frame stay even when they alone exceed
    // the budget.
    for (qsizetype bytes = total(); bytes > kBudget;) {
        // The least recently drawn goes first.
        std::uint64_t oldest = frame_;
        for (const auto& [key, blur] : blurs_)
            oldest = std::min(oldest, blur.frame);
        for (const auto& [key, picture] : pictures_)
            oldest = std::min(oldest, picture.frame);
        if (oldest == frame_)
            break;  // all drawn in this part
        std::erase_if(blurs_, [&](const auto& entry) {
            // The comma expression takes the size off the total only for entries that match, in
            // the same step that erases them.
            return entry.second.frame == oldest && (bytes -= entry.second.image.sizeInBytes(), true);
        });
        std::erase_if(pictures_, [&](const auto& entry) {
            return entry.second.frame == oldest && (bytes -= entry.second.image.sizeInBytes(), true);
        });
    }
}

// A lookup counts as a use: the new stamp protects the entry from both trimming methods for this
// frame. The pointer leads into the cache, so it must not be held past a trim.
const MapPictureCache::Picture* MapPictureCache::picture(std::uint64_t key) {
    const auto it = pictures_.find(key);
    if (it == pictures_.end())
        return nullptr;
    it->second.frame = frame_;
    return &it->second;
}

// Replaces what the key held before; the caller's own frame value is overwritten.
void MapPictureCache::keep(std::uint64_t key, Picture picture) {
    picture.frame = frame_;
    pictures_[key] = std::move(picture);
}

// Blurs live in a map of their own, so a blur and a picture may have the same key.
const MapPictureCache::Blur* MapPictureCache::blur(std::uint64_t key) {
    const auto it = blurs_.find(key);
    if (it == blurs_.end())
        return nullptr;
    it->second.frame = frame_;
    return &it->second;
}

void MapPictureCache::keep(std::uint64_t key, Blur blur) {
    blur.frame = frame_;
    blurs_[key] = std::move(blur);
}

std::size_t MapPictureCache::SpriteKeyHash::operator()(const SpriteKey& k) const noexcept {
    std::size_t seed = std::hash<std::uint32_t>{}(k.fill);
    hashCombine(seed, k.stroke);
    // Three 16-bit fields side by side. Sizes are eighths of a pixel and drawEllipse stops at 32
    // pixels, so none exceeds 256 and they cannot overlap.
    hashCombine(seed, (std::uint64_t{k.radiusX} << 32) | (std::uint64_t{k.radiusY} << 16) | k.width);
    hashCombine(seed, k.rotation);
    // Two bits each: quarterX 2, quarterY 1 and flags 3 give 32 + 4 + 3 = 39.
    hashCombine(seed, (k.quarterX << 4) | (k.quarterY << 2) | k.flags);
    return seed;
}

bool MapPictureCache::drawEllipse(QPainter& painter, const SceneEllipse& e) {
    constexpr double kMaxReach = 32;  // device pixels; larger ellipses are few and drawn as paths
    if ((!e.fill && !e.stroke) || !movesOnly(painter))
        return false;
    const QTransform& device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22())
        return false;
    const double ratio = device.m11();
    const double width = e.stroke ? e.stroke->width * ratio : 0;
    const double reach = std::max(e.radiusX, e.radiusY) * ratio + width / 2;
    // Written as a negation so that a NaN radius is turned away as well as zero and negative ones.
    if (!(e.radiusX > 0 && e.radiusY > 0) || reach > kMaxReach || width > kMaxReach)
        return false;
    // Quarter-pixel positions and eighth-pixel sizes look the same as exact ones at this size.
    const double x = e.center.x * ratio + device.dx();
    const double y = e.center.y * ratio + device.dy();
    // The position splits into a whole pixel and a quarter: x 10.6 is step 42, so pixel 10 and
    // quarter 2. Floor keeps this right left of zero, where -0.3 is step -2, so pixel -1 and
    // quarter 2.
    const double quartersX = gridStep(x, 4);
    const double quartersY = gridStep(y, 4);
    const double fx = std::floor(quartersX / 4);
    const double fy = std::floor(quartersY / 4);
    SpriteKey key;
    key.fill = e.fill ? qtColor(*e.fill).rgba() : 0;
    key.stroke = e.stroke ? qtColor(e.stroke->color).rgba() : 0;
    key.radiusX = static_cast<std::uint16_t>(std::lround(e.radiusX * ratio * 8));
    key.radiusY = static_cast<std::uint16_t>(std::lround(e.radiusY * ratio * 8));
    key.width = static_cast<std::uint16_t>(std::lround(width * 8));
    key.rotation = std::bit_cast<std::uint64_t>(e.rotation);
    key.quarterX = static_cast<std::uint64_t>(quartersX - 4 * fx) & 3;
    key.quarterY = static_cast<std::uint64_t>(quartersY - 4 * fy) & 3;
    // Tells an absent fill or stroke from a fully transparent one, as both can have colour 0.
    key.flags = static_cast<std::uint8_t>((e.fill ? 1 : 0) | (e.stroke ? 2 : 0));
    const int margin = static_cast<int>(std::ceil(reach)) + 2;
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
        // Checked before a sprite is added, so the total can pass 32 MiB by one sprite at most.
        // The count has to be reset together with the map.
        if (spriteBytes_ > (32 << 20)) {
            sprites_.clear();
            spriteBytes_ = 0;
        }
        QImage sprite(2 * margin + 1, 2 * margin + 1, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        p.setRenderHint(QPainter::Antialiasing);
        // Painted from the key's rounded values and not from e, so the sprite suits every ellipse
        // that shares the key, whichever came first.
        p.setPen(e.stroke ? QPen(QColor::fromRgba(key.stroke), key.width / 8.0) : QPen(Qt::NoPen));
        p.setBrush(e.fill ? QBrush(QColor::fromRgba(key.fill)) : QBrush(Qt::NoBrush));
        // The middle of the quarter step, which halves the largest error to an eighth of a pixel:
        // x 10.6 is drawn at 10.625.
        p.translate(margin + (static_cast<double>(key.quarterX) + 0.5) / 4,
                    margin + (static_cast<double>(key.quarterY) + 0.5) / 4);
        if (e.rotation != 0)
            p.rotate(degreesOf(e.rotation));
        p.drawEllipse(QPointF(0, 0), key.radiusX / 8.0, key.radiusY / 8.0);
        p.end();
        // Set only after painting, so that the painter above works in plain device pixels.
        sprite.setDevicePixelRatio(ratio);
        spriteBytes_ += sprite.sizeInBytes();
        it = sprites_.emplace(key, std::move(sprite)).first;
    }
    const QPointF topLeft((fx - margin - device.dx()) / ratio, (fy - margin - device.dy()) / ratio);
    painter.drawImage(topLeft, it->second);
    return true;
}

std::size_t MapPictureCache::TextSpriteKeyHash::operator()(const TextSpriteKey& k) const noexcept {
    std::size_t seed = std::hash<std::uint64_t>{}(k.id);
    hashCombine(seed, (std::uint64_t{k.color} << 8) | k.quarters);
    hashCombine(seed, k.ratio);
    return seed;
}

// The key holds neither the text, the font nor the size, so `id` must stand for all three: a
// change in one of them under the same id would still show the old sprite.
bool MapPictureCache::drawText(QPainter& painter, std::uint64_t id, const QStaticText& text,
                               const QFont& font, QRgb color, const QPointF& topLeft, const QSizeF& size) {
    constexpr double kMaxSide = 1024;  // device pixels; longer texts are drawn directly
    if (!onWholePixels(painter))
        return false;
    const QTransform& device = painter.deviceTransform();
    const double ratio = device.m11();
    // Glyphs reach past the advance and the line's height (italics, accents): a margin of half a
    // line around the box.
    const int margin = static_cast<int>(std::ceil(size.height() * ratio / 2)) + 2;
    // The extra pixel makes room for the shift by up to three quarters. A text of 50 × 12 at ratio
    // 2 has a margin of 14 and an image of 129 × 53.
    const double w = std::ceil(size.width() * ratio) + 2 * margin + 1;
    const double h = std::ceil(size.height() * ratio) + 2 * margin + 1;
    if (!(w > 0 && h > 0) || w > kMaxSide || h > kMaxSide)
        return false;
    // A quarter of a pixel off moves a text's glyphs by no more than their own antialiasing.
    const double quartersX = gridStep(topLeft.x() * ratio + device.dx(), 4);
    const double quartersY = gridStep(topLeft.y() * ratio + device.dy(), 4);
    const double fx = std::floor(quartersX / 4);
    const double fy = std::floor(quartersY / 4);
    const auto qx = static_cast<std::uint8_t>(static_cast<int>(quartersX - 4 * fx) & 3);
    const auto qy = static_cast<std::uint8_t>(static_cast<int>(quartersY - 4 * fy) & 3);
    const TextSpriteKey key{id, color, std::bit_cast<std::uint64_t>(ratio),
                            static_cast<std::uint8_t>(qx | (qy << 2))};
    auto it = textSprites_.find(key);
    if (it == textSprites_.end()) {
        if (textSpriteBytes_ > (96 << 20)) {  // a view and its margin hold tens of MB
            textSprites_.clear();
            textSpriteBytes_ = 0;
        }
        TextSprite sprite{
            QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied), margin};
        sprite.image.fill(Qt::transparent);
        sprite.image.setDevicePixelRatio(ratio);
        {
            // In a block of its own, so the painter has let go of the image before it is moved
            // into the map.
            QPainter p(&sprite.image);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(font);
            p.setPen(QColor::fromRgba(color));
            // The image already has its ratio here, so positions are in logical units and the font
            // comes out at device size. The text starts at the step's left edge: device x 7.8 is
            // drawn at 7.75.
            p.drawStaticText(QPointF((margin + qx / 4.0) / ratio, (margin + qy / 4.0) / ratio), text);
        }
        textSpriteBytes_ += sprite.image.sizeInBytes();
        it = textSprites_.emplace(key, std::move(sprite)).first;
    }
    const TextSprite& sprite = it->second;
    // The painter's own transform turns this back into fx - margin, a whole device pixel, so the
    // blit does not resample the glyphs. The margin is the one the sprite was made with.
    painter.drawImage(
        QPointF((fx - sprite.margin - device.dx()) / ratio, (fy - sprite.margin - device.dy()) / ratio),
        sprite.image);
    return true;
}

// Key 0 means the image has no identity to cache by. Any other key must stand for the image and
// the target's size together, as neither goes into the lookup below.
bool MapPictureCache::drawScaled(QPainter& painter, std::uint64_t key, const QRectF& target,
                                 const QImage& image) {
    constexpr double kMaxPixels = 2048.0 * 2048.0;
    const QTransform& device = painter.deviceTransform();
    if (key == 0 || !movesOnly(painter) || device.type() > QTransform::TxScale ||
        device.m11() != device.m22())
        return false;
    const double ratio = device.m11();
    const QRectF onDevice(target.x() * ratio + device.dx(), target.y() * ratio + device.dy(),
                          target.width() * ratio, target.height() * ratio);
    constexpr double kFar = 1e9;
    // At four bytes a pixel the limit is about 16 MiB, a quarter of the budget in
    // keepWithinBudget.
    if (onDevice.isEmpty() || onDevice.width() * onDevice.height() > kMaxPixels ||
        std::abs(onDevice.x()) > kFar || std::abs(onDevice.y()) > kFar)
        return false;
    // Scaled up once at this fraction of a pixel, then blitted: a pan by whole pixels moves it
    // without sampling it anew, so the parts of the view drawn apart agree.
    const double wx = gridStep(onDevice.x(), 1);
    const double wy = gridStep(onDevice.y(), 1);
    // The fraction in 1/256 pixels, from 0 to 256, so fx and fy do not overlap when packed below.
    // The tolerance in gridStep puts 4.9999995 on pixel 5 with fraction 0.
    const auto fx = static_cast<std::uint64_t>(std::lround((onDevice.x() - wx) * 256));
    const auto fy = static_cast<std::uint64_t>(std::lround((onDevice.y() - wy) * 256));
    std::size_t seed = key;
    // Scaled copies share pictures_ with those stored through keep; the constant sets their keys
    // apart from the plain ones.
    hashCombine(seed, 0x5CA1EDull);
    hashCombine(seed, (fx << 16) | fy);
    hashCombine(seed, std::bit_cast<std::uint64_t>(ratio));
    auto it = pictures_.find(seed);
    if (it == pictures_.end()) {
        Picture picture;
        // The fraction counts towards the size: a width of 20 starting at 10.25 touches 21
        // columns.
        picture.image = QImage(static_cast<int>(std::ceil(onDevice.width() + (onDevice.x() - wx))),
                               static_cast<int>(std::ceil(onDevice.height() + (onDevice.y() - wy))),
                               QImage::Format_ARGB32_Premultiplied);
        picture.image.fill(Qt::transparent);
        {
            QPainter inner(&picture.image);
            inner.setRenderHint(QPainter::SmoothPixmapTransform);
            inner.drawImage(QRectF(onDevice.x() - wx, onDevice.y() - wy, onDevice.width(), onDevice.height()),
                            image);
        }
        picture.image.setDevicePixelRatio(ratio);
        it = pictures_.emplace(seed, std::move(picture)).first;
    }
    // Done for found and new entries alike: a new one was put in the map directly, without the
    // stamp that keep would give it.
    it->second.frame = frame_;
    drawImageInBands(painter, QPointF((wx - device.dx()) / ratio, (wy - device.dy()) / ratio),
                     it->second.image);
    return true;
}

}  // namespace orv
