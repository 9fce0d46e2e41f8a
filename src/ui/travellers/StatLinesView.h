#pragma once
// The lines of one stat block section drawn as one widget: each a label at the left and a value
// at the right in the secondary colour, both wrapping, and under them an optional detail line in
// the caption style. A sheet of hundreds of gear items is a few widgets, not thousands, and its
// texts stay text on a PDF page.

#include <QFont>
#include <QWidget>

#include "core/travellers/TravellerStatBlock.h"

#include <vector>

class QTextLayout;

namespace orv {

class StatLinesView : public QWidget {
    Q_OBJECT
public:
    // `inset` points at both sides (the details 15); `spacing` between the lines. `printedWidth`,
    // when known ahead, is the width its hints give, so layouts lay it out at that width alone.
    StatLinesView(std::vector<StatLine> lines, int inset, int spacing, QFont body, QFont caption,
                  int printedWidth = 0, QWidget* parent = nullptr);

    const std::vector<StatLine>& lines() const { return lines_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays every line out at `width`, drawing them when a painter is given; the height taken.
    int layOut(int width, QPainter* painter) const;

    std::vector<StatLine> lines_;
    int inset_;
    int spacing_;
    int printedWidth_;
    QFont body_;
    QFont caption_;
    mutable int cachedWidth_ = -1;
    mutable int cachedHeight_ = 0;
};

}  // namespace orv
