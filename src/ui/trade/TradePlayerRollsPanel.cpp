/*
 * Lets the players enter or generate their rolls, one row per step, grouped under headers. Edits,
 * switches and the roll buttons write to the session; refresh reads it back and brings each row's
 * switch, text, status and dimming up to date. The row widgets are rebuilt only when the
 * categories or the black market setting change, and rows_ maps each step to its widgets in
 * between. Keeping the two directions from triggering each other rests on which Qt signals are
 * connected and on one signal blocker.
 */
#include "ui/trade/TradePlayerRollsPanel.h"

#include "core/trade/screen/TradePlayerRolls.h"
#include "core/trade/screen/TradeSession.h"
#include "core/util/RandomSource.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"
#include "ui/trade/TradeSectionParts.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

namespace rolls = TradePlayerRolls;

// The secondary tone leaves the switch and shares the final return, which also gives a value
// outside the enum a colour.
QColor toneColor(rolls::StatusTone tone, const QWidget* widget) {
    switch (tone) {
        case rolls::StatusTone::primary: return widget->palette().color(QPalette::WindowText);
        // The text forms of green and red: the plain ones are too light for small text here.
        case rolls::StatusTone::success: return tradeSection::greenText();
        case rolls::StatusTone::failure: return Theme::color(ThemeColor::errorText);
        case rolls::StatusTone::secondary: break;
    }
    return textStyle::secondary(widget->palette().color(QPalette::WindowText));
}

// Two die faces, rolled once when the header is built.
QString dieFaces() {
    RandomSource& random = RandomSource::current();
    // The six die faces are consecutive characters: a 1 gives 0x2680 and a 6 gives 0x2685. The
    // faces are decoration and are not stored or linked to any roll, but each header built takes
    // two numbers from the current random source.
    const auto face = [&random] { return QChar(static_cast<char16_t>(0x2680 + random.uniformInt(1, 6) - 1)); };
    return QString(face()) + QString(face());
}

QWidget* groupHeader(const rolls::RollGroup& group, bool first, QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* layout = new QHBoxLayout(header);
    // The extra 4 pixels separate a group from the one above, so the first group goes without.
    layout->setContentsMargins(0, first ? 0 : 4, 0, 0);
    layout->setSpacing(0);
    const QFont font = textStyle::bold(textStyle::caption());
    auto* name = new QLabel(toQString(group.name), header);
    name->setFont(font);
    name->setFixedWidth(125);
    textStyle::makeSecondary(name);
    layout->addWidget(name);
    auto* dice = new QLabel(dieFaces(), header);
    textStyle::makeSecondary(dice);
    layout->addWidget(dice);
    layout->addSpacing(5);
    auto* rule = new QLabel(toQString(group.rule), header);
    rule->setFont(font);
    rule->setWordWrap(true);
    textStyle::makeSecondary(rule);
    layout->addWidget(rule, 1);
    return header;
}

}  // namespace

TradePlayerRollsPanel::TradePlayerRollsPanel(TradeSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* title = new QLabel(toQString(rolls::kTitle), this);
    title->setFont(textStyle::bold(title->font()));
    layout->addWidget(title);
    layout->addSpacing(6);
    groups_ = new QVBoxLayout;
    groups_->setSpacing(4);
    layout->addLayout(groups_);
    refresh();
}

// The pointer leads into rows_ and is valid only until the next rebuild, which clears the map.
const TradePlayerRollsPanel::Row* TradePlayerRollsPanel::row(TradeCheck::Step step) const {
    const auto found = rows_.find(step);
    return found == rows_.end() ? nullptr : &found->second;
}

void TradePlayerRollsPanel::rebuild() {
    // Cleared first so that no entry points to a widget deleted below.
    rows_.clear();
    // takeAt hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are deleted here.
    while (QLayoutItem* item = groups_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    bool first = true;
    for (const rolls::RollGroup& group : rolls::visibleGroups(session_.categories(), session_.blackMarket())) {
        groups_->addWidget(groupHeader(group, first, this));
        first = false;
        for (const rolls::RollRow& rollRow : group.rows) {
            Row row;
            row.widget = new QWidget(this);
            auto* layout = new QHBoxLayout(row.widget);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            row.toggle = new QCheckBox(row.widget);
            row.toggle->setAccessibleName(tr("Roll %1 again").arg(toQString(rollRow.label)));
            layout->addWidget(row.toggle);
            auto* label = new QLabel(toQString(rollRow.label), row.widget);
            label->setFont(textStyle::caption());
            label->setFixedWidth(90);
            layout->addWidget(label);
            row.entry = new QLineEdit(row.widget);
            row.entry->setPlaceholderText(toQString(rolls::kPlaceholder));
            row.entry->setAccessibleName(toQString(rollRow.label));
            row.entry->setFixedWidth(70);
            layout->addWidget(row.entry);
            row.roll = new QPushButton(toQString(rolls::kRollButton), row.widget);
            layout->addWidget(row.roll);
            row.status = new QLabel(row.widget);
            QFont small = textStyle::caption();
            small.setPointSizeF(small.pointSizeF() * 0.9);
            row.status->setFont(small);
            layout->addWidget(row.status, 1);
            // The widget takes ownership of the effect. Every row must have one, since refresh
            // casts and uses it without a null check.
            row.widget->setGraphicsEffect(new QGraphicsOpacityEffect(row.widget));

            // Copied so that the handlers below do not refer to rollRow, which does not outlive
            // this loop.
            const TradeCheck::Step step = rollRow.step;
            const rolls::RollField field = rollRow.field;
            connect(row.toggle, &QCheckBox::toggled, this,
                    [this, step](bool on) { session_.setStepChecked(step, on); });
            // textEdited reports only what the user types, so the setText in refresh does not come
            // back here as an entry.
            connect(row.entry, &QLineEdit::textEdited, this, [this, field](const QString& text) {
                rolls::setRollEntry(session_, field, text.toStdString());
            });
            connect(row.roll, &QPushButton::clicked, this, [this, field] { rolls::rollForMe(session_, field); });
            groups_->addWidget(row.widget);
            rows_[step] = row;
        }
    }
}

void TradePlayerRollsPanel::refresh() {
    // Rebuilt only when other rows show, so a field being typed in keeps its focus.
    std::string key;
    // Two categories named A and B on the black market give "A,B,bm". The comma after each name
    // keeps neighbouring names apart.
    for (TradeCategory category : session_.categories())
        key += std::string(toString(category)) + ",";
    key += session_.blackMarket() ? "bm" : "";
    // The test for no rows forces the first build, when an empty selection's key would equal the
    // initial empty shownKey_.
    if (key != shownKey_ || rows_.empty()) {
        shownKey_ = key;
        rebuild();
    }
    const rolls::ModifierInputs inputs = rolls::modifierInputs(session_);
    const std::string label = session_.negotiatorLabel();
    for (const rolls::RollGroup& group : rolls::visibleGroups(session_.categories(), session_.blackMarket()))
        for (const rolls::RollRow& rollRow : group.rows) {
            const auto found = rows_.find(rollRow.step);
            if (found == rows_.end())
                continue;
            Row& row = found->second;
            const bool on = session_.checkedRows().contains(rollRow.step);
            // The row's field is a pointer to a member of the manual rolls, so one line reads
            // whichever roll belongs to this row; nullopt means none is entered.
            const std::optional<std::int64_t> value = session_.manualRolls().*rollRow.field;
            {
                // toggled fires for setChecked as well, and without the blocker a refresh would
                // write the state back into the session.
                const QSignalBlocker quiet(row.toggle);
                row.toggle->setChecked(on);
            }
            // Leave a field alone while its text reads as its value ("+7" stays as typed).
            if (rolls::parseRollEntry(row.entry->text().toStdString()) != value)
                row.entry->setText(toQString(rolls::rollEntryText(value)));
            // Only typing and rolling depend on the switch. The value stays visible in an
            // unchecked row, and the switch itself stays enabled so the row can be turned on
            // again.
            row.entry->setEnabled(on);
            row.roll->setEnabled(on);
            const rolls::RollStatus status =
                rolls::rollStatus(rollRow, value, on, rolls::rollModifier(rollRow.step, inputs), label);
            row.status->setText(toQString(status.text));
            QPalette palette = row.status->palette();
            // The tone is worked out from the panel's palette, not the label's, so a red or green
            // set by an earlier refresh does not tint the next secondary colour.
            palette.setColor(QPalette::WindowText, toneColor(status.tone, this));
            row.status->setPalette(palette);
            // Dims the whole row to 60 percent, its label included.
            static_cast<QGraphicsOpacityEffect*>(row.widget->graphicsEffect())->setOpacity(on ? 1.0 : 0.6);
        }
}

}  // namespace orv
