/*
 * Draws a scene's items in order with a QPainter, skipping those outside the view, and keeps
 * fonts, laid-out texts and layer pictures for later frames. draw() sets up the painter and the
 * view, then drawRange() sends single items to drawItem() and layers to drawLayer(), which may
 * call drawRange() again on a picture of its own. Bounds decide both what is skipped and how large
 * a layer's picture is, and measuring a text shares its layout with drawing it. Pen records what
 * is set on one painter, while layerDepth_ above zero turns off the skipping in drawRange().
 */
#include "ui/map/MapRenderer.h"

#include "core/util/HashCombine.h"
#include "ui/app/Icons.h"
#include "ui/app/Theme.h"
#include "ui/map/ImageBlur.h"
#include "ui/map/MapPainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <bit>
#include <cmath>
#include <variant>
namespace orv {

namespace {

QPen qtPen(const SceneStroke& s) {
    QPen pen(qtColor(s.color), s.width);
    pen.setCapStyle(s.cap == LineCap::round ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(s.join == LineJoin::round ? Qt::RoundJoin : Qt::MiterJoin);
    pen.setMiterLimit(s.miterLimit);
    // A width of zero would be a divisor below, so such a stroke stays solid.
    if (s.dashOn > 0 && s.width > 0)
        pen.setDashPattern({s.dashOn / s.width, s.dashOff / s.width});  // in units of the width
    return pen;
}

// Once more laid-out texts than this are held, the next draw() drops them all; nothing is dropped
// in the middle of a frame.
constexpr std::size_t kMaxTexts = 20000;

// Longest side, in pixels, that a blurred layer's picture is scaled down to, before the one spare
// pixel added to each side.
constexpr int kMaxBlurSide = 2048;

// Outlines of more points than this are drawn only near the view when they reach beyond it.
constexpr std::size_t kLongOutline = 32;

}  // namespace

// The pen and brush last set on a painter, so runs of alike items set them once.
struct MapRenderer::Pen {
    explicit Pen(QPainter& p) : painter(p) {}
    QPainter& painter;
    bool known = false;
    std::optional<SceneStroke> stroke;
    std::optional<SceneColor> fill;

    // What drawText set last: its colour as the pen, and its font.
    bool textPen = false;
    // Means something only while textPen is true.
    QRgb textColor = 0;
    // Index into fonts_, or -1 when unknown. It is wider than the index and signed, so -1 equals
    // no real index.
    std::int64_t font = -1;

    // Sets pen and brush apart, so a change of fill alone leaves the pen as it is. While known is
    // false both are set again, whatever was recorded. Setting the pen overwrites a text's colour,
    // which is why textPen ends here.
    void set(const std::optional<SceneStroke>& s, const std::optional<SceneColor>& f) {
        if (!known || s != stroke) {
            painter.setPen(s ? qtPen(*s) : QPen(Qt::NoPen));
            stroke = s;
            textPen = false;
        }
        if (!known || f != fill) {
            painter.setBrush(f ? QBrush(qtColor(*f)) : QBrush(Qt::NoBrush));
            fill = f;
        }
        known = true;
    }

    // Texts in a row mostly share colour and font; setting a painter's font is not cheap.
    void setText(const QColor& color, std::uint32_t fontIndex, const QFont& qfont) {
        // A text's colour replaces the stroke's pen, so known is cleared and the next set() puts
        // the stroke back. Without that, a shape with the same stroke as the one before the text
        // would be outlined in the text's colour.
        if (!textPen || color.rgba() != textColor) {
            painter.setPen(color);
            textPen = true;
            textColor = color.rgba();
            known = false;
        }
        if (font != fontIndex) {
            painter.setFont(qfont);
            font = fontIndex;
        }
    }
    // After a restore of the painter, nothing set since its save is known.
    void forget() {
        // The font goes too: restore() brings back the older font, and a stale index would let the
        // next text skip setFont() and appear in the wrong face.
        known = false;
        textPen = false;
        font = -1;
    }
};

// Mixes the font index in, since one string laid out in two fonts is two entries. Multiplying by a
// large odd number spreads small indexes over the high bits as well.
std::size_t MapRenderer::TextKeyHash::operator()(const TextKeyView& k) const noexcept {
    return std::hash<std::string_view>{}(k.text) ^ (static_cast<std::size_t>(k.font) * 0x9E3779B97F4A7C15ull);
}

MapRenderer::MapRenderer() = default;
MapRenderer::~MapRenderer() = default;

// Turns a size in view points into typographic points for the device: size 12 at 96 dpi becomes 9,
// which Qt draws 12 pixels high again. The 12 given to the title font is replaced below, and the
// floor of 0.1 is there because Qt refuses sizes of zero or less.
QFont MapRenderer::qtFont(const SceneFont& f, qreal logicalDpi) {
    QFont font = f.family == SceneFontFamily::display ? Theme::titleFont(12) : QFont();
    // Scene sizes are view points, one per device-independent pixel.
    font.setPointSizeF(std::max(0.1, f.size * 72.0 / logicalDpi));
    if (f.weight == SceneFontWeight::semibold)
        font.setWeight(QFont::DemiBold);
    else if (f.weight == SceneFontWeight::bold)
        font.setWeight(QFont::Bold);
    return font;
}

// Finds the font by a plain search, as draw() keeps the list short, or appends it. An index holds
// until draw() clears fonts_, and the converted font depends on dpi_, so a new dpi_ needs an empty
// list.
std::uint32_t MapRenderer::fontIndex(const SceneFont& font) {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].first == font)
            return static_cast<std::uint32_t>(i);
    fonts_.emplace_back(font, qtFont(font, dpi_));
    return static_cast<std::uint32_t>(fonts_.size() - 1);
}

// A cheap first test that spares laying out texts far from the view. It may pass a text that turns
// out to be outside, and itemBounds() then settles it. Ten bytes at size 12 without a badge give a
// width of 2 * 10 * 12 + 24 = 264, so a centred text reaches 132 to each side.
bool MapRenderer::mayReachView(const SceneItem& item) const {
    // A text's box without measuring it: at most two ems a byte wide (the display face's widest
    // letters), two ems high.
    const auto* t = std::get_if<SceneText>(&item);
    // Other items need no layout to be measured, so they go straight to the exact test.
    if (!t)
        return true;
    const double em = t->font.size + (t->badge ? t->badge->padding + t->badge->stroke.width : 0);
    const double wide = 2 * static_cast<double>(t->text.size()) * t->font.size + 2 * em;
    // A turned text may point in any direction, so its reach is used for the height as well.
    const double reach =
        t->rotation != 0 ? wide + 2 * em : (t->anchor == TextAnchor::center ? wide / 2 : wide);
    const double high = t->rotation != 0 ? reach : 2 * em;
    return t->position.x + reach >= view_.left() && t->position.x - reach <= view_.right() &&
           t->position.y + high >= view_.top() && t->position.y - high <= view_.bottom();
}

// Returns the layout for a text, making it on first use, and leaves the index of its font in
// textFont_ for the caller. The memo goes by the item's address, so it must be cleared before
// items of another scene are looked at; draw() and sceneBounds() do that.
const MapRenderer::Text& MapRenderer::prepared(const SceneText& t) {
    // The culling of the view and the drawing ask for one text in turn.
    if (&t == memoItem_) {
        // Another text may have been prepared in between by way of bounds(), so the font index is
        // put back along with the layout.
        textFont_ = memoFont_;
        return *memoText_;
    }
    textFont_ = fontIndex(t.font);
    memoItem_ = &t;
    memoFont_ = textFont_;
    // Looks up by a view of the text, so a hit copies no string.
    const auto it = texts_.find(TextKeyView{textFont_, t.text});
    if (it != texts_.end())
        return *(memoText_ = &it->second);
    const QFont& font = fonts_[textFont_].second;
    Text prepared;
    prepared.text = QStaticText(QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size())));
    // Without this Qt guesses the format, and a label that looks like markup would be shown as
    // rich text.
    prepared.text.setTextFormat(Qt::PlainText);
    prepared.text.setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out with the right font before size() is read below, or the width would be that of a
    // default font.
    prepared.text.prepare(QTransform(), font);
    const QFontMetricsF metrics(font);
    prepared.ascent = metrics.ascent();
    prepared.size = QSizeF(prepared.text.size().width(), metrics.ascent() + metrics.descent());
    // draw() empties texts_ but does not restart this count, so a text sprite kept under an old
    // layout's id is not taken for a new one's.
    prepared.id = nextTextId_++;
    return *(memoText_ = &texts_.emplace(TextKey{textFont_, t.text}, std::move(prepared)).first->second);
}

// Draws one frame or part of one and leaves the painter's state as it was. The caller then trims
// the picture cache, which needs beginDraw() to have come first.
void MapRenderer::draw(QPainter& painter, const MapScene& scene) {
    cache_.beginDraw();
    // Must go before the texts are cleared below, as the memo points into them and an item of the
    // new scene may have the same address as an old one.
    memoItem_ = nullptr;
    const qreal dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // Fonts hold sizes worked out for one dpi, so a new device empties them. Both lists go
    // together, because the keys in texts_ hold indexes into fonts_. This is done before any item
    // is drawn, while nothing refers to their entries.
    if (dpi != dpi_ || fonts_.size() > 64 || texts_.size() > kMaxTexts) {
        dpi_ = dpi;
        fonts_.clear();
        texts_.clear();
    }
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    view_ = QRectF(0, 0, scene.viewWidth(), scene.viewHeight());
    fillRectInBands(painter, view_, QBrush(qtColor(scene.background)));
    Pen pen(painter);
    drawRange(painter, pen, scene, 0, scene.items().size());
    painter.restore();
}

void MapRenderer::render(QPainter& painter, const MapScene& scene) {
    draw(painter, scene);
    cache_.keepOnlyDrawn();
}

// Other parts of the same view may still need what this one did not draw, so the cache is trimmed
// by its budget and not by use in this frame.
void MapRenderer::renderPart(QPainter& painter, const MapScene& scene) {
    draw(painter, scene);
    cache_.keepWithinBudget();
}

// The extent of the scene's items in view points. Texts are measured for the dpi of the last
// draw().
QRectF MapRenderer::sceneBounds(const MapScene& scene) {
    memoItem_ = nullptr;  // the items of another scene may stand where this one's do
    return bounds(scene, 0, scene.items().size());
}

// Sizes are rounded up so a partly covered last pixel is kept: 100.3 points at ratio 2 give 201
// pixels. At least one pixel is made, since a painter cannot begin on an empty image.
QImage MapRenderer::renderImage(const MapScene& scene, qreal devicePixelRatio) {
    QImage image(std::max(1, static_cast<int>(std::ceil(scene.viewWidth() * devicePixelRatio))),
                 std::max(1, static_cast<int>(std::ceil(scene.viewHeight() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so the scene is still drawn in view points and Qt scales it
    // to the pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Goes through render(), so afterwards the cache holds only what this image used, and a view
    // sharing this renderer has to build its pictures again.
    render(painter, scene);
    return image;
}

// Draws items from begin up to end, which may lie inside a layer. At depth 0 an item must pass the
// cheap text test and then its exact bounds; inside a layer's picture nothing is skipped here, as
// the picture may be kept and shown again after the view has moved.
void MapRenderer::drawRange(QPainter& painter, Pen& pen, const MapScene& scene, std::size_t begin,
                            std::size_t end) {
    const auto& items = scene.items();
    for (std::size_t i = begin; i < end;) {
        if (const auto* layer = std::get_if<SceneLayer>(&items[i])) {
            // At least one past the layer itself, so the loop moves on even when endItem does not
            // lie beyond it.
            const std::size_t layerEnd = std::max<std::size_t>(i + 1, layer->endItem);
            // A blur spreads about three standard deviations outside its items, the same margin
            // drawBlurredLayer() gives its picture. A cloud whose items are all outside can still
            // show at the edge.
            const double blur = 3 * layer->blurRadius;
            if (layerDepth_ > 0 ||
                bounds(scene, i + 1, layerEnd).adjusted(-blur, -blur, blur, blur).intersects(view_))
                i = drawLayer(painter, pen, scene, i);
            else
                i = layerEnd;
            continue;
        }
        // The builder leaves a margin around the view; a part of the view leaves more.
        if (layerDepth_ > 0 ||
            (mayReachView(items[i]) && itemBounds(scene, items[i]).adjusted(-2, -2, 2, 2).intersects(view_)))
            drawItem(painter, pen, scene, items[i]);
        ++i;
    }
}

// The case numbers are the positions of the types in SceneItem, here and in itemBounds(), so
// reordering the variant means changing both. Layers are handled by drawRange() and fall to the
// default.
void MapRenderer::drawItem(QPainter& painter, Pen& pen, const MapScene& scene, const SceneItem& item) {
    switch (item.index()) {
        case 0:
            drawPath(painter, pen, scene, std::get<ScenePath>(item));
            break;
        case 1:
            drawEllipse(painter, pen, std::get<SceneEllipse>(item));
            break;
        case 2:
            drawText(painter, pen, std::get<SceneText>(item));
            break;
        case 3: {
            const SceneSymbol& s = std::get<SceneSymbol>(item);
            static const QString glyph = Icons::glyph("dot.scope");
            if (glyph.isEmpty() || s.size < 1)
                break;
            painter.save();
            painter.setFont(Icons::font(std::max(1, static_cast<int>(std::lround(s.size)))));
            painter.setPen(qtColor(MapColors::red.withAlpha(0.85f)));
            const QRectF box(s.center.x - s.size / 2, s.center.y - s.size / 2, s.size, s.size);
            painter.drawText(box, Qt::AlignCenter, glyph);
            painter.restore();
            // The restore has put the earlier pen and font back; this merely makes the next set()
            // apply pen and brush afresh.
            pen.known = false;
            break;
        }
        default:
            break;
    }
}

void MapRenderer::drawEllipse(QPainter& painter, Pen& pen, const SceneEllipse& e) {
    if (cache_.drawEllipse(painter, e))
        return;
    // Set before the save further down, so the restore keeps this pen and Pen's record stays true.
    pen.set(e.stroke, e.fill);
    if (e.rotation == 0) {
        painter.drawEllipse(QPointF(e.center.x, e.center.y), e.radiusX, e.radiusY);
        return;
    }
    painter.save();
    painter.translate(e.center.x, e.center.y);
    painter.rotate(degreesOf(e.rotation));
    painter.drawEllipse(QPointF(0, 0), e.radiusX, e.radiusY);
    painter.restore();
}

namespace {

// A closed four-point path whose sides run along the axes.
bool isAxisAlignedRectangle(std::span<const MapPoint> p) {
    if (p.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const MapPoint& a = p[i];
        const MapPoint& b = p[(i + 1) % 4];
        // Two neighbouring corners of an upright rectangle share their x or their y. A side from
        // (0, 0) to (4, 1) shares neither and rules the path out.
        if (a.x != b.x && a.y != b.y)
            return false;
    }
    return true;
}

}  // namespace

// Tries the cheap ways first: strips for an upright outline, a cut outline for a long one, a
// single line or polygon, then many lines in one call. A QPainterPath is built only for what is
// left.
void MapRenderer::drawPath(QPainter& painter, Pen& pen, const MapScene& scene, const ScenePath& path) {
    const auto subpaths = scene.subpaths(path.geometry);
    if (subpaths.empty())
        return;
    if (subpaths.size() == 1) {
        const auto pts = scene.points(subpaths[0]);
        // A mitred outline of an upright rectangle is strips: filling them is much cheaper than
        // stroking, the pixels are the same, and its dashes start where the outline does however
        // the view cuts it.
        if (subpaths[0].closed && !path.fill && path.stroke && path.stroke->join == LineJoin::miter &&
            path.stroke->width > 0 && isAxisAlignedRectangle(pts)) {
            fillUprightOutline(painter, pts, *path.stroke, view_, rects_);
            // The call above gets the painter but not pen, so whatever it sets there goes
            // unrecorded.
            pen.known = false;
            return;
        }
        // A long outline reaching well beyond the view (a region's) is drawn only near it. Not
        // within a layer's picture, which holds all of the layer.
        if (layerDepth_ == 0 && pts.size() > kLongOutline && !(path.stroke && path.stroke->dashOn > 0)) {
            // How far a sharp mitred corner can stick out from its point: a stroke 2 wide with a
            // miter limit of 4 reaches 4, so the area kept grows by 12 on each side. Dashed
            // outlines are kept out of this branch, as cutting them would shift their dashes.
            const double reach =
                path.stroke ? path.stroke->width * std::max(1.0, path.stroke->miterLimit) / 2 : 0;
            const QRectF near = view_.adjusted(-reach - 8, -reach - 8, reach + 8, reach + 8);
            double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
            for (const MapPoint& p : pts) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
            // An outline that fits in the view and a small margin gains nothing from cutting and
            // is drawn whole below.
            if (!view_.adjusted(-8, -8, 8, 8).contains(QRectF(QPointF(minX, minY), QPointF(maxX, maxY)))) {
                drawOutlineNear(painter, pen, pts, subpaths[0].closed, path, near);
                return;
            }
        }
        pen.set(path.stroke, path.fill);
        if (pts.size() == 2 && !path.fill) {
            painter.drawLine(QPointF(pts[0].x, pts[0].y), QPointF(pts[1].x, pts[1].y));
            return;
        }
        points_.clear();
        for (const MapPoint& p : pts)
            points_.emplace_back(p.x, p.y);
        // A filled path left open is drawn as a polygon as well, so its stroke also runs along the
        // closing side. drawOutlineNear() does the same, so an outline looks alike whether it is
        // cut or not.
        if (subpaths[0].closed || path.fill)
            painter.drawPolygon(points_.data(), static_cast<int>(points_.size()), Qt::WindingFill);
        else
            painter.drawPolyline(points_.data(), static_cast<int>(points_.size()));
        return;
    }
    pen.set(path.stroke, path.fill);
    // Separate straight sides, such as the hex grid's, go to the line drawer in one call.
    const bool lines = !path.fill && std::all_of(subpaths.begin(), subpaths.end(), [](const SceneSubpath& s) {
        return s.pointCount == 2 && !s.closed;
    });
    if (lines) {
        // Only those near the view: a part of the view would stroke all of the grid's sides.
        const QRectF near = view_.adjusted(-2, -2, 2, 2);
        lines_.clear();
        for (const SceneSubpath& s : subpaths) {
            const auto pts = scene.points(s);
            // Drops a side only when both its ends are beyond the same edge. A slanted one past a
            // corner may be kept, which costs a little time but changes no pixel.
            if (std::max(pts[0].x, pts[1].x) < near.left() || std::min(pts[0].x, pts[1].x) > near.right() ||
                std::max(pts[0].y, pts[1].y) < near.top() || std::min(pts[0].y, pts[1].y) > near.bottom())
                continue;
            lines_.emplace_back(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        }
        painter.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        return;
    }
    path_.clear();
    // All subpaths go into one path so that the rule counts across them: parts wound the same way
    // fill together where they overlap, while one wound the other way inside another leaves a
    // hole.
    path_.setFillRule(Qt::WindingFill);
    for (const SceneSubpath& s : subpaths) {
        const auto pts = scene.points(s);
        if (pts.empty())
            continue;
        path_.moveTo(pts[0].x, pts[0].y);
        for (std::size_t i = 1; i < pts.size(); ++i)
            path_.lineTo(pts[i].x, pts[i].y);
        if (s.closed)
            path_.closeSubpath();
    }
    painter.drawPath(path_);
}

// Fill and stroke are cut separately. Clipping the filled shape adds sides along the edge of
// `near`, and stroking that shape would draw lines there that the outline does not have.
void MapRenderer::drawOutlineNear(QPainter& painter, Pen& pen, std::span<const MapPoint> pts, bool closed,
                                  const ScenePath& path, const QRectF& near) {
    if (path.fill) {
        clipPolygon(pts, near, points_);
        if (points_.size() >= 3) {
            pen.set(std::nullopt, path.fill);
            painter.drawPolygon(points_.data(), static_cast<int>(points_.size()), Qt::WindingFill);
        }
    }
    if (!path.stroke)
        return;
    // No brush here, since a run that comes back whole is drawn as a polygon and would be filled a
    // second time.
    pen.set(path.stroke, std::nullopt);
    forEachRunNear(pts, closed || path.fill, near, points_, [&](std::span<const QPointF> run, bool whole) {
        if (whole)
            painter.drawPolygon(run.data(), static_cast<int>(run.size()), Qt::WindingFill);
        else
            painter.drawPolyline(run.data(), static_cast<int>(run.size()));
    });
}

// Draws the badge first and the text over it. An upright text tries a sprite, then its stored
// layout; a turned one is drawn inside a save and restore.
void MapRenderer::drawText(QPainter& painter, Pen& pen, const SceneText& t) {
    if (t.text.empty())
        return;
    // Sets textFont_, which the next line and setText() rely on.
    const Text& text = prepared(t);
    const QFont& font = fonts_[textFont_].second;
    const QPointF topLeft = t.anchor == TextAnchor::center
                                ? QPointF(-text.size.width() / 2, -text.size.height() / 2)
                                : QPointF(0, 0);
    const bool turned = t.rotation != 0;
    if (turned) {
        painter.save();
        painter.translate(t.position.x, t.position.y);
        painter.rotate(degreesOf(t.rotation));
    }
    // When turned, the painter has already been moved to the text's position, so adding it again
    // would double it.
    const QPointF origin = turned ? QPointF(0, 0) : QPointF(t.position.x, t.position.y);
    if (t.badge) {
        const double pad = t.badge->padding;
        // Half the height as corner radius gives round ends: a text of 40 by 14 with padding 4 has
        // a box of 48 by 22 and corners of 11.
        const QRectF box(origin + topLeft - QPointF(pad, pad), text.size + QSizeF(2 * pad, 2 * pad));
        pen.set(t.badge->stroke, t.badge->fill);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
    if (turned) {
        pen.setText(qtColor(t.color), textFont_, font);
        // Turned text is laid out again for every new angle; draw it directly.
        painter.drawText(topLeft + QPointF(0, text.ascent),
                         QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size())));
        painter.restore();
        pen.forget();
    } else {
        // Qt turns a text's place into 64ths of a point by truncation, which moves a text left of
        // the device's origin by one more 64th than the same text elsewhere; on whole 64ths both
        // agree, so a text cut by the edge of a drawn part meets its other half.
        const QPointF at = origin + topLeft;
        if (cache_.drawText(painter, text.id, text.text, font, qtColor(t.color).rgba(), at, text.size))
            return;
        pen.setText(qtColor(t.color), textFont_, font);
        painter.drawStaticText(
            QPointF(gridStep(at.x() + 0.5 / 64, 64) / 64, gridStep(at.y() + 0.5 / 64, 64) / 64), text.text);
    }
}

// An upright box in view points that holds the item, on the generous side. Items with nothing to
// draw give a null rectangle, which adds nothing when bounds() unites them.
QRectF MapRenderer::itemBounds(const MapScene& scene, const SceneItem& item) {
    switch (item.index()) {
        case 0: {
            const ScenePath& p = std::get<ScenePath>(item);
            double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
            for (const SceneSubpath& s : scene.subpaths(p.geometry))
                for (const MapPoint& pt : scene.points(s)) {
                    minX = std::min(minX, pt.x), maxX = std::max(maxX, pt.x);
                    minY = std::min(minY, pt.y), maxY = std::max(maxY, pt.y);
                }
            // The limits start out inverted, so they are still crossed when the path has no
            // points.
            if (minX > maxX)
                return {};
            // A mitred corner may reach out to half the width times the miter limit.
            const double reach =
                p.stroke && p.stroke->join == LineJoin::miter ? std::max(1.0, p.stroke->miterLimit) : 1.0;
            // A mitred stroke 2 wide with limit 4 adds 2 * 4 / 2 + 1 = 5 on each side; with
            // another join it adds 2.
            const double w = p.stroke ? p.stroke->width * reach / 2 + 1 : 0;
            return QRectF(QPointF(minX - w, minY - w), QPointF(maxX + w, maxY + w));
        }
        case 1: {
            const SceneEllipse& e = std::get<SceneEllipse>(item);
            // The larger radius is used in both directions, so the box holds at any rotation.
            const double r = std::max(e.radiusX, e.radiusY) + (e.stroke ? e.stroke->width : 0);
            return QRectF(e.center.x - r, e.center.y - r, 2 * r, 2 * r);
        }
        case 2: {
            const SceneText& t = std::get<SceneText>(item);
            if (t.text.empty())
                return {};
            const Text& text = prepared(t);
            const double pad = t.badge ? t.badge->padding + t.badge->stroke.width : 0;
            const double w = text.size.width() + 2 * pad;
            const double h = text.size.height() + 2 * pad;
            if (t.rotation != 0 || t.anchor == TextAnchor::center) {
                // The text turns about its position, so no corner gets farther away than the
                // diagonal: 30 by 40 gives a square reaching 50 each way.
                const double r = t.rotation != 0 ? std::hypot(w, h) : 0;
                return t.rotation != 0 ? QRectF(t.position.x - r, t.position.y - r, 2 * r, 2 * r)
                                       : QRectF(t.position.x - w / 2, t.position.y - h / 2, w, h);
            }
            return QRectF(t.position.x - pad, t.position.y - pad, w, h);
        }
        case 3: {
            const SceneSymbol& s = std::get<SceneSymbol>(item);
            return QRectF(s.center.x - s.size / 2, s.center.y - s.size / 2, s.size, s.size);
        }
        default:
            return {};
    }
}

// Layer entries have no box of their own, but the items inside a nested layer lie in the same
// range and are counted.
QRectF MapRenderer::bounds(const MapScene& scene, std::size_t begin, std::size_t end) {
    QRectF united;
    for (std::size_t i = begin; i < end; ++i)
        if (!std::holds_alternative<SceneLayer>(scene.items()[i]))
            united = united.united(itemBounds(scene, scene.items()[i]));
    return united.isNull() ? united : united.adjusted(-2, -2, 2, 2);
}

// Draws the layer at index and returns the index of the first item after it, where drawRange()
// goes on. Cheaper ways are tried first; a picture of the whole layer is made only when
// overlapping items must fade as one.
std::size_t MapRenderer::drawLayer(QPainter& painter, Pen& pen, const MapScene& scene, std::size_t index) {
    const SceneLayer& layer = std::get<SceneLayer>(scene.items()[index]);
    const std::size_t begin = index + 1;
    const std::size_t end = std::max<std::size_t>(begin, layer.endItem);
    if (layer.blurRadius > 0) {
        drawBlurredLayer(painter, scene, index);
        pen.known = false;
        return end;
    }
    // A key of 0 means the layer is not to be kept. A refusal draws nothing, so the layer simply
    // goes on to the ways below.
    if (layer.cacheKey != 0 && drawPictureLayer(painter, scene, index)) {
        pen.known = false;
        return end;
    }
    // At full opacity the result is the same without a picture, so the items go straight to the
    // painter.
    if (layer.opacity >= 1) {
        drawRange(painter, pen, scene, begin, end);
        return end;
    }
    // One item cannot overlap itself: its opacity is enough.
    if (end - begin == 1 && !std::holds_alternative<SceneLayer>(scene.items()[begin])) {
        // Multiplied with the opacity already set, so a faded layer within another fades by both:
        // 0.5 in 0.5 gives 0.25.
        const qreal opacity = painter.opacity();
        painter.setOpacity(opacity * layer.opacity);
        drawItem(painter, pen, scene, scene.items()[begin]);
        painter.setOpacity(opacity);
        return end;
    }
    // All of the layer, not what the view shows of it: its picture then holds its items at the
    // same places whatever part of the view is drawn (unless it is too large to hold).
    constexpr double kMaxLayerPoints = 2048.0 * 2048.0;
    QRectF area = bounds(scene, begin, end);
    if (area.width() * area.height() > kMaxLayerPoints)
        area = area.intersected(view_);
    if (area.isEmpty())
        return end;
    const QTransform& device = painter.deviceTransform();
    qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QTransform placed = QTransform::fromScale(ratio, ratio).translate(-area.x(), -area.y());
    bool aligned = false;
    // On whole device pixels where the painter allows it, so the picture lands unscaled and any
    // part of the view drawn alone gives the same pixels.
    if (movesOnly(painter) && device.type() <= QTransform::TxScale && device.m11() == device.m22()) {
        ratio = device.m11();
        // Rounds outwards to whole device pixels, then turns the result back into view points. At
        // ratio 2 without an offset, 10.3 to 15.3 is 20.6 to 30.6 on the device, becomes 20 to 31,
        // and gives an area from 10 to 15.5.
        const QRect onDevice = QRectF(area.x() * ratio + device.dx(), area.y() * ratio + device.dy(),
                                      area.width() * ratio, area.height() * ratio)
                                   .toAlignedRect();
        area = QRectF((onDevice.x() - device.dx()) / ratio, (onDevice.y() - device.dy()) / ratio,
                      onDevice.width() / ratio, onDevice.height() / ratio);
        // The picture carries the ratio, so the items inside are only moved, as outside.
        placed = QTransform::fromTranslate(-area.x(), -area.y());
        aligned = true;
    }
    // The small amount taken off keeps a rounding error from adding a pixel, as when 11 / 2 * 2
    // comes out slightly above 11.
    const QRect pixels(0, 0, static_cast<int>(std::ceil(area.width() * ratio - 1e-6)),
                       static_cast<int>(std::ceil(area.height() * ratio - 1e-6)));
    // The outermost layer draws into the kept scratch picture; a layer inside it needs its own.
    QImage own;
    // The scratch picture only grows, so it may be larger than this layer and hold an older one.
    // That is why just `pixels` of it is cleared and shown.
    if (layerDepth_ == 0 && (scratch_.width() < pixels.width() || scratch_.height() < pixels.height()))
        scratch_ = QImage(std::max(scratch_.width(), pixels.width()),
                          std::max(scratch_.height(), pixels.height()), QImage::Format_ARGB32_Premultiplied);
    if (layerDepth_ > 0)
        own = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    QImage& picture = layerDepth_ == 0 ? scratch_ : own;
    // When aligned, the image carries the scale; otherwise `placed` does. Having both would scale
    // the items twice.
    picture.setDevicePixelRatio(aligned ? ratio : 1.0);
    {
        QPainter inner(&picture);
        // Source mode overwrites with transparency. The usual mode would blend transparent over
        // the old pixels and leave them there.
        inner.setCompositionMode(QPainter::CompositionMode_Source);
        fillRectInBands(inner, QRectF(QPointF(0, 0), QSizeF(pixels.size()) / picture.devicePixelRatio()),
                        QBrush(Qt::transparent));
        inner.setCompositionMode(QPainter::CompositionMode_SourceOver);
        inner.setRenderHints(painter.renderHints());
        inner.setTransform(placed);
        Pen innerPen(inner);
        // From here nested layers take their own image and not the scratch picture being drawn
        // into, and drawRange() stops skipping items.
        ++layerDepth_;
        drawRange(inner, innerPen, scene, begin, end);
        --layerDepth_;
    }
    // The opacity applies to the finished picture, so overlapping items do not show through each
    // other.
    const qreal opacity = painter.opacity();
    painter.setOpacity(opacity * layer.opacity);
    if (aligned)
        drawImageInBands(painter, area.topLeft(), picture, pixels);
    else
        painter.drawImage(area, picture, QRectF(pixels));
    painter.setOpacity(opacity);
    return end;
}

// Shows the layer from a kept picture, or makes, shows and keeps one. Returns false, with nothing
// drawn, when the painter does more than move and scale evenly, or the layer is empty, too large
// or too far away. The key covers the cache key, pixel fraction and ratio but not the items, so
// changed items need a new cacheKey. Opacity is applied when blitting and may change freely.
bool MapRenderer::drawPictureLayer(QPainter& painter, const MapScene& scene, std::size_t index) {
    constexpr double kMaxPixels = 1024.0 * 1024.0;  // larger layers are drawn as they are
    const SceneLayer& layer = std::get<SceneLayer>(scene.items()[index]);
    const QTransform& device = painter.deviceTransform();
    if (!movesOnly(painter) || device.type() > QTransform::TxScale || device.m11() != device.m22())
        return false;
    const double ratio = device.m11();
    // Where map point 0 falls in device pixels; a pan by whole pixels keeps its fraction.
    const double ox = layer.cacheOrigin.x * ratio + device.dx();
    const double oy = layer.cacheOrigin.y * ratio + device.dy();
    double wx = gridStep(ox, 1);
    double wy = gridStep(oy, 1);
    // The fraction of a pixel in 256ths: an origin at 130.25 is whole pixel 130 and fraction 64.
    // Moving by 7 whole pixels gives 137.25, the same fraction and so the same picture.
    const auto fx = static_cast<std::uint64_t>(std::lround((ox - wx) * 256));
    const auto fy = static_cast<std::uint64_t>(std::lround((oy - wy) * 256));
    std::size_t key = layer.cacheKey;
    hashCombine(key, (fx << 16) | fy);
    hashCombine(key, std::bit_cast<std::uint64_t>(ratio));
    const auto blit = [&](const MapPictureCache::Picture& picture) {
        const qreal opacity = painter.opacity();
        painter.setOpacity(opacity * layer.opacity);
        // Undoes the painter's own scale and move, so the picture lands on whole device pixels
        // without being resampled.
        drawImageInBands(painter,
                         QPointF((wx + picture.offset.x() - device.dx()) / ratio,
                                 (wy + picture.offset.y() - device.dy()) / ratio),
                         picture.image);
        painter.setOpacity(opacity);
    };
    if (const auto* kept = cache_.picture(key)) {
        blit(*kept);
        return true;
    }
    const std::size_t begin = index + 1;
    const std::size_t end = std::max<std::size_t>(begin, layer.endItem);
    const QRectF area = bounds(scene, begin, end);
    const QRectF onDevice(area.x() * ratio + device.dx(), area.y() * ratio + device.dy(),
                          area.width() * ratio, area.height() * ratio);
    // Far-away or huge layers would overflow whole-pixel positions; they are drawn as they are.
    constexpr double kFar = 1e9;
    if (onDevice.isEmpty() || onDevice.width() * onDevice.height() > kMaxPixels || std::abs(wx) > kFar ||
        std::abs(wy) > kFar || std::abs(onDevice.x()) > kFar || std::abs(onDevice.y()) > kFar)
        return false;
    const QRect pixels = onDevice.toAlignedRect();
    MapPictureCache::Picture picture;
    picture.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.image.fill(Qt::transparent);
    {
        QPainter inner(&picture.image);
        inner.setRenderHints(painter.renderHints());
        // Keeps the painter's scale and pixel fraction and only shifts by whole pixels, so the
        // picture matches what drawing straight to the device would give.
        inner.setTransform(
            QTransform(ratio, 0, 0, ratio, device.dx() - pixels.x(), device.dy() - pixels.y()));
        Pen innerPen(inner);
        ++layerDepth_;
        drawRange(inner, innerPen, scene, begin, end);
        --layerDepth_;
    }
    // Set after drawing, as the transform above already holds the ratio and would otherwise be
    // scaled again.
    picture.image.setDevicePixelRatio(ratio);
    // Stored relative to the origin's whole pixel so it survives a pan: a picture starting at 120
    // with its origin at 130 has offset -10, and is shown at 127 once the origin is at 137. The
    // distance checks above keep these casts within range.
    picture.offset = QPoint(pixels.x() - static_cast<int>(wx), pixels.y() - static_cast<int>(wy));
    blit(picture);
    cache_.keep(key, std::move(picture));
    return true;
}

// Draws the layer into a reduced picture, blurs that and stretches it back. The picture is kept
// under cacheKey alone, with its place relative to cacheOrigin, so it follows when the origin
// moves, but changed items or sizes need a new key.
void MapRenderer::drawBlurredLayer(QPainter& painter, const MapScene& scene, std::size_t index) {
    const SceneLayer& layer = std::get<SceneLayer>(scene.items()[index]);
    const QPointF origin(layer.cacheOrigin.x, layer.cacheOrigin.y);
    const auto draw = [&](const MapPictureCache::Blur& blur) {
        const qreal opacity = painter.opacity();
        painter.setOpacity(opacity * layer.opacity);
        const QRectF target(origin + blur.offset, blur.size);
        // When the cache declines, the picture is stretched directly.
        if (!cache_.drawScaled(painter, layer.cacheKey, target, blur.image))
            painter.drawImage(target, blur.image);
        painter.setOpacity(opacity);
    };
    if (layer.cacheKey != 0) {
        if (const auto* kept = cache_.blur(layer.cacheKey)) {
            draw(*kept);
            return;
        }
    }
    const std::size_t begin = index + 1;
    const std::size_t end = std::max<std::size_t>(begin, layer.endItem);
    const double sigma = layer.blurRadius;
    const QRectF area = bounds(scene, begin, end).adjusted(-3 * sigma, -3 * sigma, 3 * sigma, 3 * sigma);
    if (area.isEmpty())
        return;
    // A picture a few pixels per standard deviation is enough for a soft cloud.
    double factor = std::max(1.0, sigma / 2.5);
    // View points per picture pixel. A sigma of 10 gives 4, so an area 400 wide becomes 101
    // pixels, blurred with a sigma of 2.5. An area 16384 wide raises it to 8 to stay within the
    // limit.
    factor = std::max({factor, area.width() / kMaxBlurSide, area.height() / kMaxBlurSide});
    MapPictureCache::Blur blur;
    blur.image =
        QImage(static_cast<int>(std::ceil(area.width() / factor)) + 1,
               static_cast<int>(std::ceil(area.height() / factor)) + 1, QImage::Format_ARGB32_Premultiplied);
    blur.image.fill(Qt::transparent);
    {
        QPainter inner(&blur.image);
        inner.setRenderHint(QPainter::Antialiasing);
        // Points are first moved by the area's corner and then scaled down, as the painter applies
        // the later call first.
        inner.scale(1 / factor, 1 / factor);
        inner.translate(-area.topLeft());
        Pen innerPen(inner);
        ++layerDepth_;  // all of the cloud, not what the view shows of it
        drawRange(inner, innerPen, scene, begin, end);
        --layerDepth_;
    }
    blurImage(blur.image, sigma / factor);
    blur.offset = area.topLeft() - origin;
    // Taken from the image and not from the area, since the pixel count was rounded up and one
    // added: 101 pixels at 4 cover 404 points. Stretching over 400 would squeeze the cloud.
    blur.size = QSizeF(blur.image.width() * factor, blur.image.height() * factor);
    // Comes before the keep below, which moves the picture away.
    draw(blur);
    if (layer.cacheKey != 0)
        cache_.keep(layer.cacheKey, std::move(blur));
}

}  // namespace orv
