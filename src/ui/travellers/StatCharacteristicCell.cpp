/*
 * Shows one characteristic as a row: a button with the code and base value, a group with the
 * current value and its stepper, and a box with the modifier. showValues copies the numbers out of
 * a Traveller and keeps no link to it, so it must be called again after a change. Edits on the
 * stepper leave as currentValueEdited and are not applied here. A click on the button flips open_,
 * relayout turns that into the group's visibility and the cell's width, and then toggled tells the
 * owner.
 */
#include "ui/travellers/StatCharacteristicCell.h"

#include "core/travellers/Traveller.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/Theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace orv {

namespace {

// Less kPad above and below, 32 is left for the row, which has to hold the boxes' 31.
constexpr int kHeight = 40;
constexpr int kPad = 4;
constexpr int kBoxWidth = 28;
constexpr int kBoxHeight = 31;  // 25 of content and 3 of padding above and below

// Up to two centred lines, a small one over a large one, on an optional rounded box.
class LinesBox : public QWidget {
public:
    LinesBox(QFont small, QFont large, QColor text, std::optional<QColor> box, QWidget* parent)
        : QWidget(parent), small_(std::move(small)), large_(std::move(large)), text_(text), box_(box) {
        setFixedSize(kBoxWidth, kBoxHeight);
    }
    void setLines(const QString& top, const QString& bottom) {
        // Showing the same values again costs no repaint.
        if (top == top_ && bottom == bottom_)
            return;
        top_ = top;
        bottom_ = bottom;
        // The lines are painted, not held by a label, so assistive tools learn them from this
        // name, such as "CUR 7".
        setAccessibleName(top.isEmpty() ? bottom : top + QLatin1Char(' ') + bottom);
        update();
    }
    const QString& bottom() const { return bottom_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (box_) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 3, 3);
            p.fillPath(path, *box_);
        }
        paintLines(p, rect(), top_, bottom_, small_, large_, text_);
    }

public:
    // Static so that CodeButton can draw its two lines in the same way. The lines are centred as
    // one block: in an area 31 high, with lines of 12 and 16, the block is 28, the small line
    // starts at 3 / 2 = 1 and the large one at 13. With an empty top line the large one starts at
    // 15 / 2 = 7.
    static void paintLines(QPainter& p, const QRect& area, const QString& top, const QString& bottom,
                           const QFont& small, const QFont& large, const QColor& color) {
        p.setPen(color);
        const QFontMetrics sm(small);
        const QFontMetrics lg(large);
        const int height = (top.isEmpty() ? 0 : sm.height()) + lg.height();
        int y = area.top() + (area.height() - height) / 2;
        if (!top.isEmpty()) {
            p.setFont(small);
            p.drawText(QRect(area.left(), y, area.width(), sm.height()), Qt::AlignCenter, top);
            y += sm.height();
        }
        p.setFont(large);
        // The large line may use 4 more on each side, 36 for a box 28 wide; growing both sides
        // alike keeps it centred.
        p.drawText(QRect(area.left() - 4, y, area.width() + 8, lg.height()), Qt::AlignCenter, bottom);
    }

private:
    QFont small_;
    QFont large_;
    QColor text_;
    std::optional<QColor> box_;
    QString top_;
    QString bottom_;
};

// The code over the base value, as a flat button with the keyboard's focus ring.
class CodeButton : public QAbstractButton {
public:
    CodeButton(QString code, QFont small, QFont large, QWidget* parent)
        : QAbstractButton(parent), code_(std::move(code)), small_(std::move(small)), large_(std::move(large)) {
        setFixedSize(kBoxWidth, kHeight - 2 * kPad);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    void setBase(const QString& base) {
        base_ = base;
        // paintEvent draws code_ and base_ itself, so this text is not what appears on the button.
        setText(code_ + QLatin1Char(' ') + base);
        setAccessibleName(code_ + QLatin1Char(' ') + base);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        // The pressed tint is mostly transparent and goes in before the text, which stays on top
        // of it.
        if (isDown())
            p.fillRect(rect(), QColor(255, 255, 255, 40));
        LinesBox::paintLines(p, rect(), code_, base_, small_, large_, Theme::color(ThemeColor::reverseText));
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect();
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    QString code_;
    QFont small_;
    QFont large_;
    QString base_;
};

// LinesBox is local to this code, so the cell holds its boxes as plain widgets. The cast is
// unchecked: pass only current_ or modifier_, which the constructor makes as LinesBox.
LinesBox* asBox(QWidget* widget) {
    return static_cast<LinesBox*>(widget);
}

}  // namespace

// The fonts are copied into the parts, so `fonts` need not outlive the constructor.
StatCharacteristicCell::StatCharacteristicCell(Characteristic characteristic, bool editable, bool open,
                                       const SheetFonts& fonts, QWidget* parent)
    : QWidget(parent), characteristic_(characteristic), editable_(editable), open_(open) {
    setObjectName(toQString(characteristicCode(characteristic)));
    const QFont small = fonts.caption;
    const QFont large = fonts.headline;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPad, kPad, kPad, kPad);
    row->setSpacing(4);

    auto* code = new CodeButton(toQString(characteristicCode(characteristic)), small, large, this);
    code_ = code;
    code_->setToolTip(tr("Show or hide the current value"));
    connect(code_, &QAbstractButton::clicked, this, &StatCharacteristicCell::toggle);
    row->addWidget(code_);

    group_ = new QWidget(this);
    auto* groupRow = new QHBoxLayout(group_);
    groupRow->setContentsMargins(0, 0, 0, 0);
    groupRow->setSpacing(4);
    current_ = new LinesBox(small, large, Theme::color(ThemeColor::smallTitle), Theme::color(ThemeColor::mainBackground),
                            group_);
    groupRow->addWidget(current_);
    stepperBox_ = new RoundedBox(ThemeColor::mainBackground, 3, group_);
    stepperBox_->setFixedSize(kBoxWidth, kBoxHeight);
    auto* stepperLayout = new QHBoxLayout(stepperBox_);
    stepperLayout->setContentsMargins(0, 0, 0, 0);
    // The bounds are filled in by showValues, once there is a Traveller to take them from.
    stepper_ = new NumberStepper(BoundedNumber{}, stepperBox_);
    // The number is already shown by the current_ box beside it.
    stepper_->setNumberHidden(true);
    stepper_->setAccessibleName(tr("Current %1").arg(toQString(characteristicCode(characteristic))));
    stepperLayout->addWidget(stepper_, 0, Qt::AlignCenter);
    connect(stepper_, &NumberStepper::valueEdited, this, &StatCharacteristicCell::currentValueEdited);
    groupRow->addWidget(stepperBox_);
    groupRow->addStretch(1);
    // Fixed by whether the cell is editable, so hiding the stepper does not change the group's
    // width.
    group_->setFixedWidth(currentValueGroupWidth(editable_));
    row->addWidget(group_);

    modifier_ = new LinesBox(small, large, Qt::black, QColor(Qt::white), this);
    row->addWidget(modifier_);
    // Applies the `open` passed in; until then the cell has no size of its own.
    relayout();
}

QAbstractButton* StatCharacteristicCell::codeButton() const {
    return code_;
}

// Null when the cell is read-only or the last values shown had no range. isHidden tells whether
// the box itself was hidden, so a closed group or a window not yet shown does not make this null,
// as isVisible would.
NumberStepper* StatCharacteristicCell::stepper() const {
    return editable_ && !stepperBox_->isHidden() ? stepper_ : nullptr;
}

QString StatCharacteristicCell::currentText() const {
    return asBox(current_)->bottom();
}

QString StatCharacteristicCell::modifierText() const {
    return asBox(modifier_)->bottom();
}

void StatCharacteristicCell::showValues(const Traveller& t) {
    const std::int64_t base = baseValue(t, characteristic_);
    const std::int64_t current = currentValue(t, characteristic_);
    static_cast<CodeButton*>(code_)->setBase(QString::number(base));
    asBox(current_)->setLines(QStringLiteral("CUR"), QString::number(current));
    // The modifier follows the current value, not the base: with a base of 9 and a current value
    // of 5 it is the one for 5. The empty top line centres it in its box.
    asBox(modifier_)->setLines(QString(), toQString(orv::modifierText(current)));
    const auto range = currentValueRange(t, characteristic_);
    // Without a range there is nothing to step within, so the stepper goes even in an editable
    // cell.
    stepperBox_->setVisible(editable_ && range.has_value());
    if (range) {
        stepper_->setBounds(*range);
        stepper_->setValue(current);  // shown as it is, even above the base
    }
}

void StatCharacteristicCell::toggle() {
    open_ = !open_;
    // Done before the signal, so that a listener laying out its cells finds the new width.
    relayout();
    Q_EMIT toggled();
}

void StatCharacteristicCell::relayout() {
    // A hidden group takes no room in the row, and the width below is computed from the same
    // open_, so the two must change together.
    group_->setVisible(open_);
    setFixedSize(characteristicCellWidth(open_, editable_), kHeight);
}

void StatCharacteristicCell::paintEvent(QPaintEvent*) {
    // Child widgets are painted after their parent, so this lies under the button and the boxes.
    paintRoundedBackground(this, ThemeColor::statBlocks, 5);
}

}  // namespace orv
