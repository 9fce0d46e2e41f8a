#include "ui/travellers/TravellerStatBlock.h"

#include "core/travellers/Traveller.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travellers/StatCharacteristicCell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace orv {

namespace {

// The system's orange, behind every section header.
const QColor kSectionOrange(0xFF, 0x95, 0x00);

class SectionHeader : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        p.fillPath(path, kSectionOrange);
    }
};

// Notes and skills: as tall as their text at the width they are given. No minimum of their own
// before they are laid out (a label's first minimum is its text at a narrow default width, which
// would make a page taller than its content).
class SheetMarkdown : public MarkdownLabel {
public:
    using MarkdownLabel::MarkdownLabel;
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// Gives the text of `document` that has no colour of its own (not code or a link) `color`: the
// label's style sheet takes its text colour from the application, not from a page's palette.
void colourPlainText(QTextDocument* document, const QColor& color) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush))
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setForeground(color);
            cursor.mergeCharFormat(format);
        }
    }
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
                                       QWidget* parent)
    : QWidget(parent), binding_(std::move(binding)), editable_(allowsCurrentValueEditing), fonts_(std::move(fonts)) {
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
    auto* cellsRow = new QHBoxLayout;
    cellsRow->setSpacing(10);
    cellsRow->addStretch(1);
    for (Characteristic c : kAllCharacteristics) {
        auto* cell = new StatCharacteristicCell(c, editable_, opensWithCurrentValue(t, c), fonts_, characteristics);
        connect(cell, &StatCharacteristicCell::currentValueEdited, this, [this, c](qint64 value) {
            if (binding_.setCurrentValue)
                binding_.setCurrentValue(c, value);
        });
        cells_.push_back(cell);
        cellsRow->addWidget(cell, 0, Qt::AlignVCenter);
    }
    cellsRow->addStretch(1);
    column->addLayout(cellsRow);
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
    const QColor secondary = textStyle::secondary(primary);
    const int inset = section.inset ? 8 : 0;
    if (section.markdown) {
        auto* markdown = new SheetMarkdown(widget);
        markdown->setObjectName(QStringLiteral("markdown"));
        markdown->setFont(fonts_.body);
        markdown->setMarkdown(toQString(*section.markdown));
        colourPlainText(markdown->document(), primary);
        auto* padded = new QHBoxLayout;
        padded->setContentsMargins(inset, 0, inset, 0);
        padded->addWidget(markdown);
        column->addLayout(padded);
    }
    for (const StatLine& line : section.lines) {
        auto* entry = new QVBoxLayout;
        entry->setSpacing(1);
        entry->setContentsMargins(inset, 0, inset, 0);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(text(toQString(line.label), fonts_.body, primary, widget), 1);
        if (!line.value.empty()) {
            auto* value = new QLabel(toQString(line.value), widget);
            value->setTextFormat(Qt::PlainText);
            value->setFont(fonts_.body);
            value->setWordWrap(true);
            value->setAlignment(Qt::AlignRight | Qt::AlignTop);
            QPalette palette = value->palette();
            palette.setColor(QPalette::WindowText, secondary);
            value->setPalette(palette);
            row->addWidget(value, 0, Qt::AlignTop);
        }
        entry->addLayout(row);
        if (!line.detail.empty()) {
            auto* detail = new QHBoxLayout;
            detail->setContentsMargins(15 - inset, 0, 15 - inset, 0);
            detail->addWidget(text(toQString(line.detail), fonts_.caption, secondary, widget));
            entry->addLayout(detail);
        }
        column->addLayout(entry);
    }
    return widget;
}

}  // namespace orv
