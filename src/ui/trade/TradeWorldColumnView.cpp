/*
 * Draws two views from a TradeSession: the world column, with numbered help, the origin's trade
 * codes and DMs and the focus menu, and the row of ship capacities. The fixed parts are built once
 * in the constructors, while refresh() remakes the profile rows and menu items or rewrites the
 * capacity values. Neither view listens to the session, so the owner must call refresh() after a
 * change. The one thing written back is the destination focus picked in the menu.
 */
#include "ui/trade/TradeWorldColumnView.h"

#include "core/trade/screen/TradeSession.h"
#include "core/trade/screen/TradeSkillSourceForm.h"
#include "core/trade/screen/TradeWorldColumn.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orv {

namespace {

namespace column = TradeWorldColumn;

constexpr int kHelpWidth = 340;
constexpr int kDMRowWidth = 260;
constexpr int kNumberWidth = 22;

QLabel* caption(const QString& text, QWidget* parent, bool secondary) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::caption());
    if (secondary)
        textStyle::makeSecondary(label);
    return label;
}

QLabel* subheadline(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::bold(label->font()));
    return label;
}

QWidget* dmRow(const column::DMLine& line, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setFixedWidth(kDMRowWidth);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(caption(toQString(line.label), row, true));
    // The stretch pushes the value to the right edge of the fixed-width row, so the values of all
    // rows line up.
    layout->addStretch(1);
    auto* value = caption(toQString(signedModifierText(line.value)), row, false);
    value->setFont(textStyle::bold(textStyle::caption()));
    layout->addWidget(value);
    return row;
}

QWidget* procedureHelp(QWidget* parent) {
    auto* help = new QWidget(parent);
    help->setFixedWidth(kHelpWidth);
    auto* layout = new QVBoxLayout(help);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto* title = subheadline(toQString(column::kHelpTitle), help);
    layout->addWidget(title);
    layout->addSpacing(4);
    int number = 0;
    for (std::string_view step : column::procedureSteps()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        auto* badge = new QLabel(QString::number(++number), help);
        badge->setFont(textStyle::caption());
        badge->setAlignment(Qt::AlignCenter);
        badge->setFixedWidth(kNumberWidth);
        // The colours are written into the style sheet as text when the help is built, and
        // refresh() does not rebuild the help, so they stay as they were then.
        badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 3px; padding: 2px; }")
                                 .arg(Theme::color(ThemeColor::cobalt).name(),
                                      Theme::color(ThemeColor::instructionNumber).name()));
        // Aligned to the top so that the number stays beside the first line when the step's text
        // runs to several.
        row->addWidget(badge, 0, Qt::AlignTop);
        auto* text = new MarkdownLabel(toQString(step), help);
        text->setFont(textStyle::caption());
        textStyle::makeSecondary(text);
        row->addWidget(text, 1);
        layout->addLayout(row);
    }
    return help;
}

// takeAt() hands the item to the caller but does not delete its widget, so both are deleted here;
// a spacing item has no widget. Widgets inside a nested layout would be left behind, so a row must
// come wrapped in a widget, as dmRow() does. Deletion is immediate, so this must not run from a
// handler of one of these widgets.
void clear(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        delete item;
    }
}

}  // namespace

TradeWorldColumnView::TradeWorldColumnView(TradeSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(procedureHelp(this));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    profile_ = new QWidget(this);
    profileLayout_ = new QVBoxLayout(profile_);
    profileLayout_->setContentsMargins(0, 0, 0, 0);
    profileLayout_->setSpacing(3);
    layout->addWidget(profile_);
    layout->addStretch(1);

    auto* focusRow = new QHBoxLayout;
    focusRow->setSpacing(12);
    auto* focusTitle = subheadline(toQString(column::kFocusTitle), this);
    focusRow->addWidget(focusTitle);
    focus_ = new QComboBox(this);
    focus_->setAccessibleName(toQString(column::kFocusTitle));
    focusTitle->setBuddy(focus_);
    // activated fires on a user's choice, not when refresh() sets the index, so redrawing does not
    // write the focus back.
    connect(focus_, &QComboBox::activated, this, [this](int index) {
        // Item 0 is "No Focus"; the candidates follow after a separator.
        const auto& candidates = session_.candidates();
        // The separator counts as item 1, so item 4 is candidate 4 - 2 = 2. The list is read from
        // the session at this moment and must still be the one refresh() put in the menu; an index
        // outside it clears the focus.
        const int entry = index - 2;
        if (index == 0 || entry < 0 || entry >= static_cast<int>(candidates.size()))
            session_.setDestinationFocus(std::nullopt);
        else
            session_.setDestinationFocus(candidates[static_cast<std::size_t>(entry)].profile.coordinates);
    });
    focusRow->addWidget(focus_);
    focusRow->addStretch(1);
    layout->addLayout(focusRow);
    refresh();
}

void TradeWorldColumnView::refresh() {
    clear(profileLayout_);
    // Without an origin world the profile shows just the prompt; the focus menu below is rebuilt
    // either way.
    const auto& origin = session_.originProfile();
    if (!origin) {
        profileLayout_->addWidget(caption(toQString(column::kChooseWorldPrompt), profile_, true));
    } else {
        profileLayout_->addWidget(subheadline(toQString(column::kTradeCodesTitle), profile_));
        for (const column::CodeLine& line : column::tradeCodeLines(*origin))
            profileLayout_->addWidget(caption(toQString(line.text), profile_, line.secondary));
        profileLayout_->addSpacing(10);
        profileLayout_->addWidget(subheadline(toQString(column::kDMsTitle), profile_));
        for (const column::DMLine& line : column::worldDMLines(*origin))
            profileLayout_->addWidget(dmRow(line, profile_));
        auto* line = new QFrame(profile_);
        line->setFrameShape(QFrame::HLine);
        line->setFixedWidth(kDMRowWidth);
        profileLayout_->addWidget(line);
        for (const column::DMLine& dm : column::skillDMLines(session_.negotiatorSkills(), session_.stewardSkills()))
            profileLayout_->addWidget(dmRow(dm, profile_));
    }

    // Clearing, filling and selecting would each signal a changed index; the blocker silences the
    // box until the function returns.
    const QSignalBlocker quiet(focus_);
    focus_->clear();
    const auto& candidates = session_.candidates();
    focus_->addItem(toQString(column::kNoFocus));
    const bool traveller = session_.universe().usesTravellerTechLevels();
    int current = 0;
    if (!candidates.empty()) {
        focus_->insertSeparator(1);
        for (const TradeDestination& candidate : candidates) {
            // The count is read before the item is added, so it is the index the candidate is
            // about to get: 2 for the first, after "No Focus" and the separator. Testing current
            // against 0 lets the first match win.
            if (current == 0 && session_.destinationFocus() &&
                candidate.profile.coordinates == *session_.destinationFocus())
                current = focus_->count();
            focus_->addItem(toQString(column::focusItemText(candidate, traveller)));
        }
    }
    // Index 0 also covers a focus that matches no candidate: the menu then shows "No Focus" while
    // the session keeps its value.
    focus_->setCurrentIndex(current);
    focus_->setEnabled(column::focusMenuEnabled(candidates));
}

TradeShipCapacityView::TradeShipCapacityView(TradeSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* title = new QLabel(toQString(column::kCapacityTitle), this);
    textStyle::makeSecondary(title);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // The labels' order must match the order in which refresh() fills values_: cargo, high,
    // middle, low.
    for (int i = 0; i < 4; ++i) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(1);
        auto* label = new QLabel(toQString(column::kCapacityLabels[static_cast<std::size_t>(i)]), this);
        QFont small = textStyle::caption();
        // Scales the point size, 10 becoming 9, so the caption font must be sized in points and
        // not in pixels.
        small.setPointSizeF(small.pointSizeF() * 0.9);
        label->setFont(small);
        textStyle::makeSecondary(label);
        stack->addWidget(label);
        values_[i] = new QLabel(this);
        values_[i]->setFont(textStyle::callout());
        stack->addWidget(values_[i]);
        row->addLayout(stack);
    }
    layout->addLayout(row);
    refresh();
}

void TradeShipCapacityView::refresh() {
    const auto& ship = session_.cachedShip();
    // With no ship the whole view hides and returns early, leaving the old texts in the labels
    // until a ship is there again.
    setVisible(ship.has_value());
    if (!ship)
        return;
    const column::CapacityValues values = column::capacityValues(*ship);
    values_[0]->setText(toQString(values.cargo));
    values_[1]->setText(QString::number(values.high));
    values_[2]->setText(QString::number(values.middle));
    values_[3]->setText(QString::number(values.low));
}

// The column must be 0 to 3 and is not checked. While the view is hidden this still gives the last
// text shown, or an empty one if there was no ship yet.
QString TradeShipCapacityView::value(int column) const {
    return values_[column]->text();
}

}  // namespace orv
