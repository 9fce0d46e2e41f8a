/*
 * Turns a FactionSummary into one column of labels, a swatch, tag chips and rows. show() empties
 * that column and rebuilds it from top to bottom, so the order of its calls is the order on the
 * page; the helpers ahead of it each build one label or one row. Between calls the panel keeps
 * only its width, the column layout and the wiki button, and that button lives just until the next
 * show(). A click on it is passed on as a signal and changes nothing here.
 */
#include "ui/factions/FactionInfoPanel.h"

#include "ui/app/Elision.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/Icons.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/factions/AssetMarks.h"
#include "ui/systems/Chip.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

QLabel* text(const std::string& content, const QFont& font = QFont(), bool dimmed = false) {
    auto* label = new QLabel(toQString(content));
    // Plain text keeps QLabel from guessing at rich text: a value such as "<b>x</b>" appears as
    // typed.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A default-constructed font means the caller asked for none, so the label keeps the font it
    // already has.
    if (font != QFont())
        label->setFont(font);
    // A palette role is used instead of a fixed colour, so dimmed labels follow the palette when
    // it changes.
    if (dimmed)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A name typed by the user or read from a file: only the part that is ever shown is laid out.
QLabel* nameText(const std::string& content) {
    auto* label = new QLabel(displayedText(content));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(textStyle::bold(QFont()));
    return label;
}

// A wrapping label as wide as its text needs, up to `room`: wrapping only when it does not fit.
QLabel* fitted(QLabel* label, int room) {
    label->setWordWrap(true);
    // A wrapping label may ask for less width than its text on one line, so the minimum is set by
    // hand. With a room of 200, a text 120 wide gets 122 and stays on one line, while one 400 wide
    // gets 200 and wraps. A room below 80 counts as 80. The font must be set before this call,
    // because the text is measured with it.
    label->setMinimumWidth(
        std::min(label->fontMetrics().horizontalAdvance(label->text()) + 2, std::max(room, 80)));
    return label;
}

QLabel* caption(const std::string& content) {
    return text(content, textStyle::caption(), true);
}

QLabel* wrapping(QLabel* label) {
    label->setWordWrap(true);
    // Top alignment keeps a short text level with the first line of a taller neighbour in the same
    // row.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The colour swatch: a 16-point rounded square.
class Swatch : public QWidget {
public:
    explicit Swatch(const QColor& color) : color_(color) { setFixedSize(16, 16); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The 16 by 16 square is drawn from 0.5 to 15.5 on both axes, which leaves room for the
        // outline inside the widget instead of cutting it off at the edge.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.fillPath(path, color_);
        painter.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
        painter.drawPath(path);
    }

private:
    QColor color_;
};

// Gives back the layout of a holder widget, not a bare nested layout, because show() clears the
// column by deleting the widgets of its items. Deleting the holder takes the whole row along;
// labels of a nested layout would stay behind as children of the panel.
QHBoxLayout* row(QVBoxLayout* column, int width) {
    auto* holder = new QWidget;
    holder->setFixedWidth(width);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    column->addWidget(holder);
    return layout;
}

// Labels above values, first at the leading edge, last at the trailing one, equal gaps.
void statRow(QVBoxLayout* column, int width, const std::vector<FactionSummary::Stat>& stats) {
    QHBoxLayout* layout = row(column, width);
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // A stretch goes before each entry but the first, so three entries get two equal gaps and
        // a single one stays at the leading edge.
        if (i > 0)
            layout->addStretch(1);
        auto* stat = new QWidget;
        auto* v = new QVBoxLayout(stat);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        v->addWidget(caption(stats[i].label), 0, Qt::AlignHCenter);
        v->addWidget(text(stats[i].value), 0, Qt::AlignHCenter);
        // Label and value are separate widgets; the joined name lets assistive tools announce them
        // together.
        stat->setAccessibleName(toQString(stats[i].label + " " + stats[i].value));
        layout->addWidget(stat);
    }
}

QWidget* assetRow(const FactionSummary::AssetRow& asset, int width) {
    auto* widget = new QWidget;
    auto* v = new QVBoxLayout(widget);
    v->setContentsMargins(0, 2, 0, 2);
    v->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(5);
    // Made before the name, because its width limits the name's: with a width of 335 and a value
    // 45 wide, the name gets 335 - 45 - 50 = 240 before it wraps.
    QLabel* hp = text(asset.hp);
    first->addWidget(fitted(nameText(asset.name), width - hp->sizeHint().width() - 50));
    addAssetMarks(first, asset.stealthed, asset.requiresPermission);
    first->addStretch(1);
    first->addWidget(hp);
    v->addLayout(first);
    v->addWidget(wrapping(caption(asset.detail)));
    v->addWidget(wrapping(caption(asset.location)));
    // An empty combat text or note adds no label, so the row keeps no blank line for it.
    if (!asset.combat.empty())
        v->addWidget(wrapping(caption(asset.combat)));
    if (!asset.note.empty())
        v->addWidget(wrapping(caption(asset.note)));
    return widget;
}

QWidget* noteRow(const FactionSummary::NoteRow& note) {
    auto* widget = new QWidget;
    auto* v = new QVBoxLayout(widget);
    v->setContentsMargins(0, 2, 0, 2);
    v->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(5);
    // The title takes all the width that the date leaves, and wraps within it.
    first->addWidget(wrapping(nameText(note.title)), 1);
    first->addWidget(caption(note.date), 0, Qt::AlignTop);
    v->addLayout(first);
    v->addWidget(wrapping(text(note.content, textStyle::caption())));
    return widget;
}

}  // namespace

FactionInfoPanel::FactionInfoPanel(int viewWidth, QWidget* parent) : QWidget(parent), viewWidth_(viewWidth) {
    setFixedWidth(viewWidth_);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
    column_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

// This name hides QWidget::show() for calls made through this class. It fills the page and is not
// what makes the panel visible.
void FactionInfoPanel::show(const FactionSummary& s) {
    // takeAt() only detaches the item, so the item and its widget are both deleted here. They go
    // at once and not through deleteLater(), so shownTexts() finds no label of the previous page
    // afterwards.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (item->widget())
            delete item->widget();
        delete item;
    }
    // The old button was deleted with its header row, and the new page may have none, so
    // wikiButton() must not return the old pointer.
    wiki_ = nullptr;

    QHBoxLayout* header = row(column_, viewWidth_);
    // Needed first, since its width is taken off the name's room: a short name 30 wide leaves 335
    // - 30 - 40 = 265 beside the wiki button and 297 without it.
    QLabel* shortName = text(s.shortName, QFont(), true);
    QLabel* name =
        fitted(nameText(s.name), viewWidth_ - shortName->sizeHint().width() - (s.showsWikiButton ? 40 : 8));
    header->addWidget(name, 0);
    if (s.showsWikiButton) {
        header->addSpacing(6);
        wiki_ = new QToolButton;
        wiki_->setAutoRaise(true);
        wiki_->setIcon(Icons::icon("book", palette().color(QPalette::PlaceholderText)));
        wiki_->setToolTip(toQString(s.wikiHelp));
        wiki_->setAccessibleName(toQString(s.wikiHelp));
        connect(wiki_, &QToolButton::clicked, this, &FactionInfoPanel::wikiLookupRequested);
        header->addWidget(wiki_);
    }
    header->addStretch(1);
    header->addWidget(shortName);
    header->setContentsMargins(0, 0, 0, 4);

    QHBoxLayout* category = row(column_, viewWidth_);
    category->addWidget(caption("Category:"));
    category->addSpacing(5);
    category->addWidget(text(s.categoryHeading));
    category->addStretch(1);
    category->addWidget(text(s.colorName));
    category->addSpacing(8);
    category->addWidget(new Swatch(toQColor(s.color)));

    QHBoxLayout* home = row(column_, viewWidth_);
    home->addWidget(caption("Homeworld:"));
    home->addSpacing(5);
    home->addWidget(wrapping(text(s.homeworld)), 1);
    home->setContentsMargins(0, 0, 0, 5);

    statRow(column_, viewWidth_, s.ratings);
    statRow(column_, viewWidth_, s.credits);

    // Only the caption depends on there being tags; the chip area below is added either way and is
    // empty without them.
    if (!s.tags.empty()) {
        QLabel* tagsCaption = text("Faction Tags", textStyle::mono(textStyle::caption()));
        QPalette palette = tagsCaption->palette();
        palette.setColor(QPalette::WindowText, Theme::color(ThemeColor::smallTitle));
        tagsCaption->setPalette(palette);
        column_->addWidget(tagsCaption);
    }
    // Every tag stays visible: the chips go on as many lines as the panel's width needs.
    auto* tags = new QWidget;
    tags->setFixedWidth(viewWidth_);
    auto* tagsLayout = new FlowLayout(tags, 6, 4);
    tagsLayout->setContentsMargins(0, 0, 0, 0);
    for (const std::string& tag : s.tags)
        tagsLayout->addWidget(worldTagChip(toQString(tag)));
    column_->addWidget(tags);

    column_->addWidget(caption("Description"));
    QLabel* description = wrapping(text(s.description));
    description->setFixedWidth(viewWidth_);
    column_->addWidget(description);

    if (!s.assets.empty()) {
        QLabel* heading = caption("Assets");
        heading->setContentsMargins(0, 4, 0, 0);
        column_->addWidget(heading);
        for (const auto& asset : s.assets) {
            QWidget* w = assetRow(asset, viewWidth_);
            w->setFixedWidth(viewWidth_);
            column_->addWidget(w);
        }
    }
    if (!s.notes.empty()) {
        QLabel* heading = caption("Notes");
        heading->setContentsMargins(0, 4, 0, 0);
        column_->addWidget(heading);
        for (const auto& note : s.notes) {
            QWidget* w = noteRow(note);
            w->setFixedWidth(viewWidth_);
            column_->addWidget(w);
        }
    }
    // Brings the panel to the height of the new content at once, without waiting for a parent
    // layout.
    adjustSize();
}

QStringList FactionInfoPanel::shownTexts() const {
    QStringList texts;
    // The search goes down through the row holders, in the order in which the widgets got their
    // parents, which follows the order show() adds them.
    for (const QLabel* label : findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

}  // namespace orv
