/*
 * Paints and measures list rows by hand: three columns side by side, then an optional band of
 * rutter chips along the bottom. sizeHint asks the session for a row's shape and turns it into a
 * height in rowHeight, while paint fetches the full texts and draws them with the small helpers,
 * which pass the next free y along. The two paths share the same metrics and gaps, so a change to
 * the spacing in one must be made in the other or rows get cut off or gain blank space.
 */
#include "ui/systems/SystemListDelegate.h"

#include "core/systems/SystemListRow.h"
#include "core/systems/SystemListSession.h"
#include "ui/app/Elision.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/Chip.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

constexpr int kPad = 4;
constexpr int kLineGap = 2;
constexpr int kColumnGap = 20;
constexpr int kChipGap = 5;

// The fonts of a row and the heights taken from them. A text line is as tall as the tallest of the
// body, mono and callout fonts, so texts in different fonts can share one line.
struct Metrics {
    QFont body = QApplication::font();
    QFont bodyBold = textStyle::bold(QApplication::font());
    QFont mono = textStyle::mono(QApplication::font());
    QFont callout = textStyle::callout();
    QFont calloutMono = textStyle::mono(textStyle::callout());
    QFont caption = textStyle::caption();
    QFont captionMono = textStyle::mono(textStyle::caption());
    int line =
        std::max({QFontMetrics(body).height(), QFontMetrics(mono).height(), QFontMetrics(callout).height()});
    int captionLine = std::max(QFontMetrics(caption).height(), QFontMetrics(captionMono).height());
    // Chip height is taken from a one-letter chip without a symbol and then used for every chip
    // line.
    int chip = Chip::measure(QStringLiteral("X"), false).height();
};

// Built on the first call, which must come after the QApplication exists, and kept from then on,
// so measuring many rows does not build the fonts again.
const Metrics& metrics() {
    static const Metrics m;
    return m;
}

// Column widths: the row's own proportions, narrowed in a small window.
struct Columns {
    int a, b, c;
};
// For a width of 1000, a is 465, rest is 515, b is 309 and c is 186. For 300, a stays at its
// minimum of 240, rest is 40, b is 24 and c would be -4, so it becomes 0 and the column has no
// room.
Columns columnsFor(int width) {
    const int a = std::min(465, std::max(240, width / 2));
    const int rest = std::max(0, width - a - kColumnGap);
    const int b = std::min(350, rest * 3 / 5);
    return {a, b, std::max(0, rest - b - kColumnGap)};
}

QColor secondary(const QPalette& palette) {
    return textStyle::secondary(palette.color(QPalette::Text));
}

// Draws `text` elided into [x, x + width) on the line at y; returns the advance used.
int drawText(QPainter& p, const QFont& font, const QColor& color, int x, int y, int width, int height,
             const QString& text) {
    // Callers pass what is left of a column after earlier text, which can be zero or negative;
    // then nothing is drawn.
    if (width <= 0)
        return 0;
    p.setFont(font);
    p.setPen(color);
    const QFontMetrics fm(font);
    const QString shown = elidedText(text, fm, width);
    p.drawText(QRect(x, y, width, height), Qt::AlignLeft | Qt::AlignVCenter, shown);
    // Measures the elided text, not the full one, so that what follows starts right after the
    // visible end.
    return fm.horizontalAdvance(shown);
}

// Draws one caption line per newline-separated part and returns the y below the last. Blank parts
// take a line too: "a", an empty line and "b" use three. Empty notes leave y as it was.
int drawNotes(QPainter& p, const QPalette& palette, int x, int y, int width, const std::string& notes) {
    if (notes.empty())
        return y;
    const Metrics& m = metrics();
    for (const QString& line : toQString(notes).split(QLatin1Char('\n'))) {
        drawText(p, m.caption, secondary(palette), x, y, width, m.captionLine, line);
        y += m.captionLine + kLineGap;
    }
    return y;
}

// A name, then a monospaced dimmed text, on one callout line.
int drawPair(QPainter& p, const QPalette& palette, int x, int y, int width, const QString& name,
             const QString& code) {
    const Metrics& m = metrics();
    // The name may take the whole width; the code gets what remains after a gap of 6 and vanishes
    // when the name fills the line.
    const int used = drawText(p, m.callout, palette.color(QPalette::Text), x, y, width, m.line, name);
    if (!code.isEmpty())
        drawText(p, m.calloutMono, secondary(palette), x + used + 6, y, width - used - 6, m.line, code);
    return y + m.line + kLineGap;
}

// The four vectors run in parallel, so backs, fores and symbols need at least as many entries as
// texts; an empty symbol means a chip without one. Chips never wrap, because rowHeight reserves a
// single chip line. The clip cuts those that run past the width, and save and restore keep it from
// affecting later drawing.
void drawChips(QPainter& p, int x, int y, int width, const std::vector<QString>& texts,
               const std::vector<QColor>& backs, const std::vector<QColor>& fores,
               const std::vector<std::string>& symbols) {
    p.save();
    p.setClipRect(QRect(x, y, width, metrics().chip));
    for (std::size_t i = 0; i < texts.size() && width > 0; ++i) {
        const QSize size = Chip::measure(texts[i], !symbols[i].empty());
        Chip::paint(p, QRect(QPoint(x, y), size), texts[i], backs[i], fores[i], symbols[i]);
        x += size.width() + kChipGap;
    }
    p.restore();
}

void drawHeading(QPainter& p, int x, int y, int width, const QString& text) {
    const Metrics& m = metrics();
    drawText(p, m.captionMono, Theme::color(ThemeColor::smallTitle), x, y, width, m.captionLine, text);
}

}  // namespace

SystemListDelegate::SystemListDelegate(SystemListSession& session, QObject* parent)
    : QStyledItemDelegate(parent), session_(session) {}

// The columns stand side by side, so the tallest sets the height, and the rutter band is added
// below. With a line of 16, a caption line of 14 and a chip of 18, two lines and one note line
// give column A 2 * 18 + 16 = 52. Tags need only 37, rutters add 39, and the padding of 8 brings
// the row to 99.
int SystemListDelegate::rowHeight(const SystemListRowShape& shape) {
    const Metrics& m = metrics();
    const int columnA = shape.lines * (m.line + kLineGap) + shape.noteLines * (m.captionLine + kLineGap);
    const int columnB = shape.tags ? m.captionLine + kChipGap + m.chip : m.captionLine;
    const int columnC = shape.factions ? m.captionLine + kChipGap + m.chip : 0;
    int height = std::max({columnA, columnB, columnC});
    if (shape.rutters)
        height += kLineGap + m.captionLine + kChipGap + m.chip;
    return height + 2 * kPad;
}

QSize SystemListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {option.rect.width(), rowHeight(session_.rowShape(static_cast<std::size_t>(index.row())))};
}

void SystemListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Without its text the style draws just the background and selection of the item; the row's
    // own texts go on top.
    opt.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const SystemListRow row = session_.rowTexts(static_cast<std::size_t>(index.row()));
    const Metrics& m = metrics();
    // Works on a copy, so the dimmed colour, which is derived from the Text role, follows the
    // selection as well.
    QPalette palette = option.palette;
    if (option.state & QStyle::State_Selected)
        palette.setColor(QPalette::Text, palette.color(QPalette::HighlightedText));
    QPainter& p = *painter;
    p.save();
    // The vertical inset matches the 2 * kPad that rowHeight adds.
    const QRect r = option.rect.adjusted(8, kPad, -8, -kPad);
    const Columns cols = columnsFor(r.width());

    // Column A: location and name, notes, the main world and the other named worlds.
    int y = r.top();
    const int used =
        drawText(p, m.mono, secondary(palette), r.left(), y, cols.a, m.line, toQString(row.location));
    drawText(p, m.bodyBold, palette.color(QPalette::Text), r.left() + used + 8, y, cols.a - used - 8, m.line,
             toQString(row.systemName));
    y += m.line + kLineGap;
    y = drawNotes(p, palette, r.left(), y, cols.a, row.notes);
    y = drawPair(p, palette, r.left(), y, cols.a, toQString(row.mainWorldName),
                 row.mainWorldSummary ? toQString(*row.mainWorldSummary) : QString());
    y = drawNotes(p, palette, r.left(), y, cols.a, row.mainWorldNotes);
    for (const auto& world : row.otherWorlds) {
        y = drawPair(p, palette, r.left(), y, cols.a, toQString(world.name), toQString(world.summary));
        y = drawNotes(p, palette, r.left(), y, cols.a, world.notes);
    }

    // Column B: the main world's tags.
    const int bx = r.left() + cols.a + kColumnGap;
    if (row.tagNames.empty()) {
        drawText(p, m.caption, palette.color(QPalette::Text), bx, r.top(), cols.b, m.captionLine,
                 tr("No World Tags selected"));
    } else {
        drawHeading(p, bx, r.top(), cols.b, tr("World Tags"));
        std::vector<QString> texts;
        for (const auto& tag : row.tagNames)
            texts.push_back(toQString(tag));
        // Tag chips share one pair of colours and carry no symbol, hence the filled vectors sized
        // from texts.
        drawChips(p, bx, r.top() + m.captionLine + kChipGap, cols.b, texts,
                  std::vector<QColor>(texts.size(), Theme::color(ThemeColor::worldTag)),
                  std::vector<QColor>(texts.size(), Theme::color(ThemeColor::smallTitle)),
                  std::vector<std::string>(texts.size()));
    }

    // Column C: the main world's factions.
    const int cx = bx + cols.b + kColumnGap;
    // In a narrow window this column has no width and is left out, heading included.
    if (!row.factions.empty() && cols.c > 0) {
        drawHeading(p, cx, r.top(), cols.c, tr("Factions"));
        std::vector<QString> texts;
        std::vector<QColor> backs, fores;
        std::vector<std::string> symbols;
        for (const auto& badge : row.factions) {
            texts.push_back(toQString(badge.shortName));
            backs.push_back(Theme::factionColor(badge.color));
            fores.push_back(Theme::factionTextColor(badge.color));
            symbols.push_back(badge.symbol);
        }
        drawChips(p, cx, r.top() + m.captionLine + kChipGap, cols.c, texts, backs, fores, symbols);
    }

    // Below the columns: the rutters touching the hex.
    if (!row.rutters.empty()) {
        // Measured up from the bottom, since QRect::bottom() is the last pixel inside and needs
        // the 1 added. In the 99 high row from rowHeight's example, with its top at 0, bottom is
        // 94 and ry is 95 - 37 = 58, one kLineGap below column A, which ends at 56.
        const int ry = r.bottom() + 1 - (m.captionLine + kChipGap + m.chip);
        drawHeading(p, r.left(), ry, r.width(), toQString(row.rutterTitle));
        std::vector<QString> texts;
        std::vector<QColor> backs, fores;
        for (const auto& d : row.rutters) {
            texts.push_back(toQString(rutterBadgeText(d)));
            backs.push_back(Theme::factionColor(d.color));
            fores.push_back(Theme::factionTextColor(d.color));
        }
        drawChips(p, r.left(), ry + m.captionLine + kChipGap, r.width(), texts, backs, fores,
                  std::vector<std::string>(texts.size()));
    }
    p.restore();
}

}  // namespace orv
