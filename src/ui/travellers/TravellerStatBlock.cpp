#include "ui/travellers/TravellerStatBlock.h"

#include "core/travellers/Traveller.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/PrintedMarkdown.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travellers/StatCharacteristicCell.h"
#include "ui/travellers/StatLinesView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orv {

namespace {

class SectionHeader : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        p.fillPath(path, Theme::orange());
    }
};

// Notes and skills: as tall as their text at the width they are given. No minimum of their own
// before they are laid out (a label's first minimum is its text at a narrow default width, which
// would make a page taller than its content).
// Its text is set once, so the height for a width is worked out once (a long text's layout is
// what a sheet's layout costs).
class SheetMarkdown : public MarkdownLabel {
public:
    using MarkdownLabel::MarkdownLabel;
    QSize minimumSizeHint() const override { return {0, 0}; }
    // Layouts take its height for the width they give it; the hint lays nothing out again.
    QSize sizeHint() const override { return {200, cachedWidth_ > 0 ? cachedHeight_ : fontMetrics().height()}; }
    int heightForWidth(int width) const override {
        if (width != cachedWidth_) {
            // Its own document, laid out at the width it will be shown at (the label has no frame
            // or margins), rather than a copy laid out once more.
            QTextDocument* doc = document();
            doc->setTextWidth(width);
            cachedHeight_ = static_cast<int>(std::ceil(doc->size().height()));
            cachedWidth_ = width;
        }
        return cachedHeight_;
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            cachedWidth_ = -1;
        MarkdownLabel::changeEvent(event);
    }

private:
    mutable int cachedWidth_ = -1;
    mutable int cachedHeight_ = 0;
};

// Gives the text of `document` that has no colour of its own (not code or a link) `color`: the
// label's style sheet takes its text colour from the application, not from a page's palette.
void colourPlainText(QTextDocument* document, const QColor& color) {
    std::vector<std::pair<int, int>> plain;  // position and length of each fragment without a colour
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && !fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush))
                plain.emplace_back(fragment.position(), fragment.length());
        }
    }
    if (plain.empty())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    QTextCursor cursor(document);
    cursor.beginEditBlock();  // laid out once, at the end, not after every fragment
    for (const auto& [position, length] : plain) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

WrappingText* text(const QString& value, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new WrappingText(parent);
    label->setFont(font);
    label->setText(value);
    label->setColor(color);
    return label;
}

}  // namespace

QWidget* statSectionHeader(const QString& title, const QString& trailing, const QFont& font, QWidget* parent) {
    auto* header = new SectionHeader(parent);
    header->setObjectName(QStringLiteral("sectionHeader"));
    header->setAccessibleName(trailing.isEmpty() ? title : title + QStringLiteral(", ") + trailing);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 4, 8, 4);
    const QColor color = Theme::color(ThemeColor::headerText);
    row->addWidget(text(title, font, color, header), 1);
    if (!trailing.isEmpty()) {
        auto* right = new QLabel(trailing, header);
        right->setObjectName(QStringLiteral("trailing"));
        right->setFont(font);
        right->setTextFormat(Qt::PlainText);
        QPalette palette = right->palette();
        palette.setColor(QPalette::WindowText, color);
        right->setPalette(palette);
        row->addWidget(right, 0, Qt::AlignRight | Qt::AlignTop);
    }
    return header;
}

TravellerStatBlock::TravellerStatBlock(TravellerBinding binding, bool allowsCurrentValueEditing, SheetFonts fonts,
                                       QWidget* parent, int printedWidth)
    : QWidget(parent),
      binding_(std::move(binding)),
      editable_(allowsCurrentValueEditing),
      fonts_(std::move(fonts)),
      printedWidth_(printedWidth) {
    setObjectName(QStringLiteral("travellerStatBlock"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(14);

    const Traveller t = binding_.read();
    auto* characteristics = new QWidget(this);
    auto* column = new QVBoxLayout(characteristics);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(statSectionHeader(tr("Characteristics"), QString(), fonts_.bodyBold, characteristics));
    // One centred row, wrapping where the width does not hold every cell (PSI and open columns).
    auto* cellsBox = new QWidget(characteristics);
    auto* cellsRow = new FlowLayout(cellsBox, 10, 6);
    cellsRow->setCentred(true);
    for (Characteristic c : kAllCharacteristics) {
        auto* cell = new StatCharacteristicCell(c, editable_, opensWithCurrentValue(t, c), fonts_, cellsBox);
        connect(cell, &StatCharacteristicCell::currentValueEdited, this, [this, c](qint64 value) {
            if (binding_.setCurrentValue)
                binding_.setCurrentValue(c, value);
        });
        connect(cell, &StatCharacteristicCell::toggled, cellsRow, &QLayout::invalidate);
        cells_.push_back(cell);
        cellsRow->addWidget(cell);
    }
    column->addWidget(cellsBox);
    layout_->addWidget(characteristics);
    refresh();
}

StatCharacteristicCell* TravellerStatBlock::cell(Characteristic c) const {
    return cells_[static_cast<std::size_t>(c)];
}

QStringList TravellerStatBlock::sectionTitles() const {
    QStringList titles;
    for (const StatSection& section : shown_)
        titles << toQString(section.title);
    return titles;
}

void TravellerStatBlock::refresh() {
    const Traveller t = binding_.read();
    const std::vector<Characteristic> shown = shownCharacteristics(t);
    for (StatCharacteristicCell* cell : cells_) {
        cell->showValues(t);
        cell->setVisible(std::find(shown.begin(), shown.end(), cell->characteristic()) != shown.end());
    }
    std::vector<StatSection> sections = statBlockSections(t);
    sections.erase(sections.begin());  // the characteristics stand above, built once
    if (sectionsBox_ && sections == shown_)
        return;
    shown_ = std::move(sections);
    rebuildSections();
}

void TravellerStatBlock::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && sectionsBox_)
        rebuildSections();  // the secondary colour follows the text's
}

void TravellerStatBlock::rebuildSections() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    for (const StatSection& section : shown_)
        column->addWidget(buildSection(section));
    if (sectionsBox_) {
        layout_->replaceWidget(sectionsBox_, box);
        delete sectionsBox_;
    } else {
        layout_->addWidget(box);
    }
    sectionsBox_ = box;
}

QWidget* TravellerStatBlock::buildSection(const StatSection& section) {
    auto* widget = new QWidget;
    widget->setObjectName(toQString(section.title));
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(section.spacing);
    column->addWidget(statSectionHeader(toQString(section.title), toQString(section.trailing), fonts_.bodyBold, widget));
    const QColor primary = palette().color(QPalette::WindowText);
    const int inset = section.inset ? 8 : 0;
    if (section.markdown) {
        QWidget* markdown = nullptr;
        if (editable_) {
            auto* label = new SheetMarkdown(widget);
            label->setFont(fonts_.body);
            label->setMarkdown(toQString(*section.markdown));
            colourPlainText(label->document(), primary);
            markdown = label;
        } else {
            markdown = new PrintedMarkdown(toQString(*section.markdown), fonts_.body,
                                           std::max(1, (printedWidth_ > 0 ? printedWidth_ : 400) - 2 * inset), widget);
        }
        markdown->setObjectName(QStringLiteral("markdown"));
        auto* padded = new QHBoxLayout;
        padded->setContentsMargins(inset, 0, inset, 0);
        padded->addWidget(markdown);
        column->addLayout(padded);
    }
    if (!section.lines.empty())
        column->addWidget(new StatLinesView(section.lines, inset, section.spacing, fonts_.body, fonts_.caption,
                                            printedWidth_, widget));
    return widget;
}

}  // namespace orv
