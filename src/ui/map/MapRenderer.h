#pragma once
// Draws a star map scene with QPainter, onto a widget or into an image. A layer with its own
// opacity is composited through an offscreen image, so overlaps inside it do not add up; a
// blurred layer is made at reduced resolution and, when it carries a cache key, kept for as
// long as consecutive frames draw that key (a pan reuses it, shifted).

#include "core/map/scene/MapScene.h"
#include "ui/map/MapPictureCache.h"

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
#include <string_view>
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

    std::size_t cachedBlurCount() const { return cache_.blurCount(); }
    std::size_t cachedPictureCount() const { return cache_.pictureCount(); }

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
        std::uint64_t id = 0;  // names it among the cache's sprites
    };
    struct TextKey {
        std::uint32_t font = 0;
        std::string text;
    };
    // Looked up by the scene's own text, without a copy of it.
    struct TextKeyView {
        std::uint32_t font = 0;
        std::string_view text;
    };
    struct TextKeyHash {
        using is_transparent = void;
        std::size_t operator()(const TextKeyView& k) const noexcept;
        std::size_t operator()(const TextKey& k) const noexcept {
            return (*this)(TextKeyView{k.font, k.text});
        }
    };
    struct TextKeyEqual {
        using is_transparent = void;
        static TextKeyView view(const TextKey& k) { return {k.font, k.text}; }
        static TextKeyView view(const TextKeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const noexcept {
            return view(a).font == view(b).font && view(a).text == view(b).text;
        }
    };

    void draw(QPainter& painter, const MapScene& scene);
    void drawRange(QPainter& painter, Pen& pen, const MapScene& scene, std::size_t begin, std::size_t end);
    void drawItem(QPainter& painter, Pen& pen, const MapScene& scene, const SceneItem& item);
    std::size_t drawLayer(QPainter& painter, Pen& pen, const MapScene& scene, std::size_t index);
    void drawBlurredLayer(QPainter& painter, const MapScene& scene, std::size_t index);
    // A layer kept as a picture in device pixels, blitted while the view moves by whole pixels.
    bool drawPictureLayer(QPainter& painter, const MapScene& scene, std::size_t index);
    void drawPath(QPainter& painter, Pen& pen, const MapScene& scene, const ScenePath& path);
    void drawOutlineNear(QPainter& painter, Pen& pen, std::span<const MapPoint> points, bool closed,
                         const ScenePath& path, const QRectF& near);
    void drawEllipse(QPainter& painter, Pen& pen, const SceneEllipse& ellipse);
    void drawText(QPainter& painter, Pen& pen, const SceneText& text);
    QRectF bounds(const MapScene& scene, std::size_t begin, std::size_t end);
    QRectF itemBounds(const MapScene& scene, const SceneItem& item);
    const Text& prepared(const SceneText& text);
    bool mayReachView(const SceneItem& item) const;
    std::uint32_t fontIndex(const SceneFont& font);

    qreal dpi_ = 96;
    std::vector<std::pair<SceneFont, QFont>> fonts_;
    std::unordered_map<TextKey, Text, TextKeyHash, TextKeyEqual> texts_;
    MapPictureCache cache_;
    QImage scratch_;
    int layerDepth_ = 0;
    QRectF view_;  // scene points; items wholly outside are not drawn
    QPainterPath path_;
    std::vector<QPointF> points_;
    std::vector<QLineF> lines_;
    std::vector<QRectF> rects_;
    std::uint32_t textFont_ = 0;  // the font of the text prepared last
    // The last text prepared, within one draw or measure of one scene.
    const SceneText* memoItem_ = nullptr;
    const Text* memoText_ = nullptr;
    std::uint32_t memoFont_ = 0;
    std::uint64_t nextTextId_ = 1;
};

}  // namespace orv
