#pragma once
// Lays out and draws a ShipSummary at a width: the one routine behind the summary panel on screen
// and on the datasheet page, so both show the same. Texts are drawn as text (a PDF keeps them);
// colours come from the palette's text colour, the theme's header text and orange, and the
// warning and hazard colours.

#include "ui/ships/ShipSummaryFonts.h"

#include <QColor>
#include <QPalette>
#include <QRectF>

#include <string_view>
#include <vector>

class QPainter;

namespace orv {

class ShipSummary;
struct ShipSummaryLine;

// Where a breakdown row's texts are drawn: the label with its detail, the tons and the cost.
struct ShipSummaryCells {
    std::string_view key;
    QRectF label;
    QRectF tons;
    QRectF cost;
};

class ShipSummaryPainter {
public:
    ShipSummaryPainter(const ShipSummary& summary, const ShipSummaryFonts& fonts, const QPalette& palette);

    // The height the summary takes at `width`; drawn from the top left when a painter is given.
    int layOut(int width, QPainter* painter) const;
    // The cells of every shown breakdown row at `width`, top to bottom.
    std::vector<ShipSummaryCells> breakdownCells(int width) const;

private:
    struct Columns {
        qreal tons;
        qreal cost;
    };
    Columns measureColumns() const;

    // One element's height, drawn at `top` when painting.
    qreal line(const ShipSummaryLine& line, qreal top, qreal width, QPainter* painter) const;
    qreal breakdownHeader(const ShipSummaryLine& line, qreal top, qreal width, QPainter* painter) const;
    qreal breakdownRow(const ShipSummaryLine& line, qreal top, qreal width, QPainter* painter) const;
    qreal sectionHeader(const ShipSummaryLine& line, qreal top, qreal width, QPainter* painter) const;
    // A label at the left and a value at the right, centred on each other: stat rows, the total.
    qreal pair(const ShipSummaryLine& line, const QFont& labelFont, const QColor& labelColor, const QString& value,
               const QFont& valueFont, qreal top, qreal width, qreal padding, QPainter* painter) const;

    const ShipSummary& summary_;
    const ShipSummaryFonts& fonts_;
    QColor text_;
    QColor secondary_;
    QColor rule_;
    mutable Columns columns_{};                       // of the table being laid out
    mutable std::vector<ShipSummaryCells>* cells_{};  // collects the rows' cells while measuring
};

}  // namespace orv
