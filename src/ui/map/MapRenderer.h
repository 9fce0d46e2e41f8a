#pragma once
// Draws a star map scene with QPainter, onto a widget or into an image. A layer with its own
// opacity is composited through an offscreen image, so overlaps inside it do not add up; a
// blurred layer is made at reduced resolution and, when it carries a cache key, kept for as
// long as consecutive frames draw that key (a pan reuses it, shifted).

#include "core/map/scene/MapScene.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QStaticText>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace orv {

class MapRenderer {
public:
    MapRenderer();
    ~MapRenderer();
    MapRenderer(const MapRenderer&) = delete;
    MapRenderer& operator=(const MapRenderer&) = delete;

    // Draws the scene with one scene point per painter unit, over the scene's background: a whole
    // frame, after which the kept pictures it did not draw go.
    void render(QPainter& painter, const MapScene& scene);
    // The same for a part of the view, the rest of which stays as drawn: kept pictures stay too,
    // the least recently drawn going once they hold too much memory.
    void renderPart(QPainter& painter, const MapScene& scene);
    // A new image of the scene's size at the given device pixel ratio.
    QImage renderImage(const MapScene& scene, qreal devicePixelRatio = 1.0);

    std::size_t cachedBlurCount() const { return blurs_.size(); }
    std::size_t cachedPictureCount() const { return pictures_.size(); }

    // The font a scene font is drawn in, for a device of the given logical resolution.
    static QFont qtFont(const SceneFont& font, qreal logicalDpi);

    // Where the scene's items draw, in scene points (antialiasing included); empty for none.
    QRectF sceneBounds(const MapScene& scene);

private:
    struct Pen;
    struct Text {
        QStaticText text;
        QSizeF size;  // advance width, ascent + descent
        qreal ascent = 0;
    };
    struct TextKey {
        std::uint32_t font = 0;
        std::string text;
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& k) const noexcept;
    };
    struct Blur {
        QImage image;
        QPointF offset;  // from the layer's cache origin to the picture's top-left corner
        QSizeF size;     // in view points
        std::uint64_t frame = 0;
    };

    void draw(QPainter& painter, const MapScene& scene);
    void evictOverBudget();
    void drawRange(QPainter& painter, Pen& pen, const MapScene& scene, std::size_t begin, std::size_t end);
    void drawItem(QPainter& painter, Pen& pen, const MapScene& scene, const SceneItem& item);
    std::size_t drawLayer(QPainter& painter, Pen& pen, const MapScene& scene, std::size_t index);
    void drawBlurredLayer(QPainter& painter, const MapScene& scene, std::size_t index);
    // `image` stretched over `target`, kept at its fraction of a device pixel under `key`.
    bool drawScaledPicture(QPainter& painter, std::uint64_t key, const QRectF& target, const QImage& image);
    // A layer kept as a picture in device pixels, blitted while the view moves by whole pixels.
    bool drawPictureLayer(QPainter& painter, const MapScene& scene, std::size_t index);
    void drawPath(QPainter& painter, Pen& pen, const MapScene& scene, const ScenePath& path);
    void drawUprightOutline(QPainter& painter, std::span<const MapPoint> corners, const SceneStroke& stroke);
    void drawEllipse(QPainter& painter, Pen& pen, const SceneEllipse& ellipse);
    // A small ellipse blitted from a picture drawn once, instead of a fresh antialiased path.
    bool drawEllipseSprite(QPainter& painter, const SceneEllipse& ellipse);
    void drawText(QPainter& painter, Pen& pen, const SceneText& text);
    QRectF bounds(const MapScene& scene, std::size_t begin, std::size_t end);
    QRectF itemBounds(const MapScene& scene, const SceneItem& item);
    const Text& prepared(const SceneText& text);
    bool mayReachView(const SceneItem& item) const;
    std::uint32_t fontIndex(const SceneFont& font);

    qreal dpi_ = 96;
    std::uint64_t frame_ = 0;
    std::vector<std::pair<SceneFont, QFont>> fonts_;
    std::unordered_map<TextKey, Text, TextKeyHash> texts_;
    std::unordered_map<std::uint64_t, Blur> blurs_;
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
    std::unordered_map<SpriteKey, QImage, SpriteKeyHash> sprites_;
    qsizetype spriteBytes_ = 0;
    struct Picture {
        QImage image;
        QPoint offset;  // device pixels from the whole pixel at or left of and above the origin
        std::uint64_t frame = 0;
    };
    std::unordered_map<std::uint64_t, Picture> pictures_;
    QImage scratch_;
    int layerDepth_ = 0;
    QRectF view_;  // scene points; items wholly outside are not drawn
    QPainterPath path_;
    std::vector<QPointF> points_;
    std::vector<QLineF> lines_;
    std::vector<QRectF> rects_;
    TextKey lookup_;
    // The last text prepared, within one draw or measure of one scene.
    const SceneText* memoItem_ = nullptr;
    const Text* memoText_ = nullptr;
    std::uint32_t memoFont_ = 0;
};

}  // namespace orv
