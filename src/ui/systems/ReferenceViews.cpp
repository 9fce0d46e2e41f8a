/*
 * Lays out two scrolling reference pages from plain data: a legend on top, a divider, then
 * collapsible groups of text rows. Both views share the helpers below, which turn strings into
 * labels, labels into rows and rows into a page. The UWP view keeps its groups in a separate list
 * widget, which it throws away and builds again when the universe switches tech-level scale,
 * carrying over which groups were open. The star view is built once in its constructor and does
 * not change afterwards.
 */
#include "ui/systems/ReferenceViews.h"

#include "core/systems/StarReferencePage.h"
#include "core/systems/UWPReferencePage.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/systems/TextStyles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace orv {

namespace {

using Kind = ReferenceBlock::Kind;

// A width of 0 means no fixed width, and such a label wraps to the space it gets. With a fixed
// width, wrapping starts above 60: a 125 wide column wraps, while a 34 wide code stays on one
// line.
QLabel* text(const QString& content, const QFont& font, QWidget* parent, bool dimmed = false, int width = 0,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(align);
    if (width > 0)
        label->setFixedWidth(width);
    label->setWordWrap(width == 0 || width > 60);
    if (dimmed)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The layout has no parent yet, so the caller must add it to another layout, which then owns it.
QHBoxLayout* row(int spacing = 8) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 1, 0, 1);
    return layout;
}

QFont codeFont() {
    return textStyle::bold(textStyle::mono(QFont()));
}

// Appends one block to the layout, with its labels parented to the given widget. How many strings
// are read depends on the kind: first alone for text, headings and bullets, second as well for
// code and field, and third or fourth for the wider rows.
void addBlock(QVBoxLayout* layout, QWidget* parent, const ReferenceBlock& block) {
    const QString a = toQString(block.first);
    const QString b = toQString(block.second);
    switch (block.kind) {
        case Kind::text:
            layout->addWidget(text(a, textStyle::callout(), parent, true));
            break;
        case Kind::subheading:
            layout->addSpacing(4);
            layout->addWidget(text(a, textStyle::caption(), parent, true));
            break;
        case Kind::heading:
            layout->addWidget(text(a, textStyle::bold(textStyle::callout()), parent));
            break;
        case Kind::bullet:
            layout->addWidget(text(QStringLiteral("\u2022  ") + a, QFont(), parent));
            break;
        case Kind::code: {
            auto* r = row();
            // Rows are separate layouts with no shared grid, so it is the equal fixed width of 34
            // that lines up the codes of neighbouring blocks. The description has the stretch and
            // takes the rest of the width.
            r->addWidget(text(a, codeFont(), parent, false, 34));
            r->addWidget(text(b, QFont(), parent), 1);
            layout->addLayout(r);
            break;
        }
        case Kind::symbolCode: {
            auto* r = row();
            r->addWidget(text(a, codeFont(), parent, false, 34));
            r->addWidget(text(b, QFont(), parent, false, 125));
            r->addWidget(text(toQString(block.third), textStyle::mono(QFont()), parent, false, 50));
            // The trailing stretch soaks up the spare width, keeping the fixed columns packed
            // together at the left.
            r->addStretch(1);
            layout->addLayout(r);
            break;
        }
        case Kind::field: {
            auto* box = new QVBoxLayout;
            box->setSpacing(2);
            box->setContentsMargins(0, 2, 0, 2);
            box->addWidget(text(a, textStyle::bold(QFont()), parent));
            box->addWidget(text(b, textStyle::callout(), parent, true));
            layout->addLayout(box);
            break;
        }
        case Kind::traffic: {
            auto* r = row();
            const QFont caption = textStyle::caption();
            // Four fixed columns of 25, 90, 40 and 40 stand in for a table. A row that leaves
            // third or fourth empty still reserves the space, so the columns below it stay in
            // line.
            r->addWidget(
                text(a, textStyle::bold(textStyle::mono(caption)), parent, false, 25, Qt::AlignCenter));
            r->addWidget(text(b, caption, parent, true, 90));
            r->addWidget(text(toQString(block.third), caption, parent, true, 40, Qt::AlignCenter));
            r->addWidget(text(toQString(block.fourth), caption, parent, true, 40, Qt::AlignCenter));
            r->addStretch(1);
            layout->addLayout(r);
            break;
        }
    }
}

// The selectable example line and the legend rows above the divider.
QWidget* legendBlock(const QString& example, const std::vector<std::pair<QString, QString>>& rows,
                     int keyWidth) {
    // Created without a parent; pageOf puts it into the page layout, which takes it over.
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setSpacing(6);
    QFont big;
    big.setPixelSize(15);
    auto* line = text(example, textStyle::bold(textStyle::mono(big)), block);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(line);
    layout->addSpacing(4);
    const QFont caption = textStyle::caption();
    for (const auto& [key, meaning] : rows) {
        auto* r = row();
        // One key width for the whole legend makes the meanings start at the same x. The callers
        // pass 64 and 44, and by the rule in text() a key wraps at 64 but not at 44.
        r->addWidget(text(key, textStyle::bold(textStyle::mono(caption)), block, false, keyWidth));
        r->addWidget(text(meaning, caption, block, true), 1);
        layout->addLayout(r);
    }
    return block;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The legend, the divider and the groups scroll together, so a small window still shows the groups.
QWidget* pageOf(QWidget* legend, QWidget* groups) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(legend);
    layout->addWidget(divider());
    // The groups have the stretch factor, so spare height goes to them and the legend keeps its
    // natural height.
    layout->addWidget(groups, 1);
    return page;
}

// Makes one section whose header shows the group title. That title doubles as the group's
// identity: findGroup and the restoring of open groups both compare header text, so two groups
// with the same title could not be told apart.
CollapsibleSection* groupWidget(const ReferenceGroup& group, QWidget* parent) {
    auto* section = new CollapsibleSection(toQString(group.title), parent);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 2, 8, 8);
    layout->setSpacing(2);
    for (const ReferenceBlock& block : group.blocks)
        addBlock(layout, content, block);
    section->setContent(content);
    return section;
}

QScrollArea* scrolling(QWidget* content) {
    auto* scroll = new QScrollArea;
    // Lets the page follow the viewport's width, which is what makes the wrapping labels reflow
    // when the window is resized.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// Searches the whole widget tree under root and returns the first section whose header text equals
// the title exactly, or null when there is none.
CollapsibleSection* findGroup(const QWidget* root, const QString& title) {
    for (CollapsibleSection* section : root->findChildren<CollapsibleSection*>())
        if (section->header()->text() == title)
            return section;
    return nullptr;
}

}  // namespace

UWPReferenceView::UWPReferenceView(AppContext& context, QWidget* parent)
    : QWidget(parent), universe_(context.manager->current()) {
    setObjectName(QStringLiteral("uwpReference"));
    setMinimumSize(360, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    std::vector<std::pair<QString, QString>> legend;
    for (const ReferencePair& pair : uwpLegend())
        legend.emplace_back(toQString(pair.first), toQString(pair.second));
    auto* holder = new QWidget;
    groups_ = new QVBoxLayout(holder);
    groups_->setContentsMargins(8, 4, 8, 8);
    // The stretch goes in before any groups exist. rebuild() inserts its list at index 0, above
    // the stretch, so the groups stay at the top when the window is taller than they are.
    groups_->addStretch(1);
    // The example line is read once, from the page for false, and rebuild() leaves the legend as
    // it is; just the groups below are replaced.
    layout->addWidget(
        scrolling(pageOf(legendBlock(toQString(uwpReferencePage(false).legendLine), legend, 64), holder)), 1);
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        // Data changes that leave the tech-level scale alone are ignored, so the groups are not
        // rebuilt for them. traveller_ holds the scale of the groups now on show.
        if (change.contains(UniverseField::data) && universe_->usesTravellerTechLevels() != traveller_)
            rebuild();
    });
    // Must come after groups_ is set, as rebuild() inserts into it. On this first call list_ is
    // null, so no open groups are collected.
    rebuild();
}

void UWPReferenceView::rebuild() {
    // The groups the user opened stay open when the tech-level scale changes.
    std::set<QString> open;
    if (list_) {
        for (CollapsibleSection* section : list_->findChildren<CollapsibleSection*>())
            if (section->isExpanded())
                open.insert(section->header()->text());
        // The open titles are copied as strings before this, because the sections die with the
        // list. Deleting the widget also takes it out of groups_.
        delete list_;
    }
    // Read before building, so that the page chosen below and the comparison in the change handler
    // use the same value.
    traveller_ = universe_->usesTravellerTechLevels();
    list_ = new QWidget;
    auto* layout = new QVBoxLayout(list_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const ReferenceSection& section : uwpReferencePage(traveller_).sections) {
        if (!section.header.empty()) {
            layout->addSpacing(10);
            auto* header =
                text(toQString(section.header), textStyle::bold(textStyle::caption()), list_, true);
            layout->addWidget(header);
        }
        for (const ReferenceGroup& group : section.groups) {
            CollapsibleSection* widget = groupWidget(group, list_);
            // Groups are matched by title: one that was open under the old scale opens again if
            // the new page has the same title, and any other is set to collapsed.
            widget->setExpanded(open.contains(widget->header()->text()));
            layout->addWidget(widget);
        }
    }
    groups_->insertWidget(0, list_);
}

CollapsibleSection* UWPReferenceView::group(const QString& title) const {
    return findGroup(this, title);
}

StarReferenceView::StarReferenceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("starReference"));
    setMinimumSize(380, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    std::vector<std::pair<QString, QString>> legend;
    for (const StarReferenceLegendRow& r : starReferenceLegend())
        legend.emplace_back(toQString(r.key), toQString(r.explanation));
    auto* holder = new QWidget;
    auto* groups = new QVBoxLayout(holder);
    groups->setContentsMargins(8, 4, 8, 8);
    groups->setSpacing(2);
    for (const StarReferenceGroup& group : starReferenceGroups()) {
        auto* section = new CollapsibleSection(toQString(group.title), holder);
        auto* content = new QWidget;
        auto* v = new QVBoxLayout(content);
        v->setContentsMargins(24, 2, 8, 8);
        v->setSpacing(2);
        for (const StarReferenceEntry& entry : group.entries) {
            // An entry is a row with its code and name, and beneath it the data as a dimmed
            // caption across the full width.
            auto* heading = row();
            heading->addWidget(text(toQString(entry.code), codeFont(), content, false, 34));
            heading->addWidget(text(toQString(entry.name), QFont(), content), 1);
            v->addSpacing(1);
            v->addLayout(heading);
            v->addWidget(text(toQString(entry.data), textStyle::caption(), content, true));
        }
        section->setContent(content);
        groups->addWidget(section);
    }
    groups->addSpacing(8);
    groups->addWidget(text(toQString(starReferenceNote()), textStyle::callout(), holder, true));
    // Comes last, so spare height gathers below the note and does not spread the groups apart.
    groups->addStretch(1);
    layout->addWidget(scrolling(pageOf(legendBlock(toQString(kStarReferenceExample), legend, 44), holder)),
                      1);
}

CollapsibleSection* StarReferenceView::group(const QString& title) const {
    return findGroup(this, title);
}

}  // namespace orv
