#pragma once
// The read-only statistics sheet of one ship design (ShipSummary), drawn by ShipSummaryPainter:
// as tall as its content at the width it is given. setDesign() refreshes it in place, so the
// designer can hand it its working design after every edit.

#include <QWidget>

#include "core/ships/ShipSummary.h"
#include "ui/ships/ShipSummaryFonts.h"

namespace orv {

struct ShipDesign;

class ShipSummaryPanel : public QWidget {
    Q_OBJECT
public:
    // In the application's text styles.
    explicit ShipSummaryPanel(QWidget* parent = nullptr);
    // In `fonts`, shown at `printedWidth` when that is known ahead (a page), so layouts ask its
    // height at that width alone.
    ShipSummaryPanel(ShipSummaryFonts fonts, int printedWidth, QWidget* parent = nullptr);

    void setDesign(const ShipDesign& design);
    const ShipSummary& summary() const { return summary_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void forgetLayout();

    ShipSummary summary_;
    ShipSummaryFonts fonts_;
    bool followsApplicationFont_;
    int printedWidth_;
    mutable int heightWidth_ = -1;
    mutable int height_ = 0;
};

}  // namespace orv
