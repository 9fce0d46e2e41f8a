/*
 * Keeps two body pickers, a distance line and a time grid in step with an InterplanetaryTravel,
 * which holds the actual choices. showSystem refills everything, showSelections moves the pickers
 * to the stored choices, and showResults recomputes the line and the grid. A user's pick goes the
 * other way: chosen writes it to the travel object and then shows the results. Both pickers share
 * one model, and rowOfBody_ maps a body's id to its row there.
 */
#include "ui/travel/TransitSection.h"

#include "core/travel/tools/InterplanetaryTravel.h"
#include "ui/app/ElidingComboBox.h"
#include "ui/app/QtText.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travel/TravelTimeGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace orv {

namespace {

// Holds the body's id as text on each selectable row; headings have no such data.
constexpr int kBodyRole = Qt::UserRole + 1;

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// bodies_ is created before the pickers, the distance line and the grid because it is their
// parent. Hiding it hides them all at once.
TransitSection::TransitSection(InterplanetaryTravel& travel, QWidget* parent)
    : QWidget(parent),
      travel_(travel),
      bodies_(new QWidget(this)),
      tooFew_(plainLabel(tr("At least two bodies are needed to compute a transit."), this)),
      from_(new ElidingComboBox(18, bodies_)),
      to_(new ElidingComboBox(18, bodies_)),
      entries_(new QStandardItemModel(this)),
      distance_(new WrappingText(bodies_)),  // long names wrap, never cut off
      grid_(new TravelTimeGrid(bodies_)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* headline = plainLabel(tr("Interplanetary"), this);
    headline->setFont(textStyle::bold(font()));
    column->addWidget(headline);

    auto* bodies = new QVBoxLayout(bodies_);
    bodies->setContentsMargins(0, 0, 0, 0);
    bodies->setSpacing(8);
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(16);
    from_->setObjectName(QStringLiteral("from"));
    to_->setObjectName(QStringLiteral("to"));
    // Sharing the model is fine for two pickers, since each combo box keeps its own current index.
    from_->setModel(entries_);
    to_->setModel(entries_);
    for (auto [label, picker] : {std::pair{tr("From"), from_}, std::pair{tr("To"), to_}}) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(6);
        QLabel* text = plainLabel(label, bodies_);
        text->setBuddy(picker);
        pair->addWidget(text);
        picker->setMaximumWidth(420);  // a wide window does not stretch a name over its width
        pair->addWidget(picker, 1);
        pair->addStretch(0);  // takes what the picker does not
        pickers->addLayout(pair, 1);
    }
    // activated is sent for a user's choice and not for setCurrentIndex, so moving the pickers
    // from code does not write back to the travel object.
    connect(from_, &QComboBox::activated, this, [this] { chosen(from_, true); });
    connect(to_, &QComboBox::activated, this, [this] { chosen(to_, false); });
    bodies->addLayout(pickers);
    distance_->setObjectName(QStringLiteral("distance"));
    bodies->addWidget(distance_);
    connect(grid_, &TravelTimeGrid::timePressed, this, &TransitSection::timePressed);
    bodies->addWidget(grid_, 0, Qt::AlignLeft);
    column->addWidget(bodies_);

    tooFew_->setFont(textStyle::callout());
    tooFew_->setWordWrap(true);
    textStyle::makeSecondary(tooFew_);
    column->addWidget(tooFew_);
}

// isHidden reports the section's own setting even before any parent window is shown.
bool TransitSection::showsTooFewBodies() const {
    return !tooFew_->isHidden();
}

QString TransitSection::distanceLine() const {
    return distance_->text();
}

void TransitSection::showSystem() {
    const bool enough = travel_.hasEnoughBodies();
    bodies_->setVisible(enough);
    tooFew_->setVisible(!enough);
    fillPickers();
    showResults();
}

void TransitSection::fillPickers() {
    // Emptying and refilling the model shifts the pickers' current index. The blockers silence
    // what the pickers emit meanwhile, while the model's own signals still reach them.
    const QSignalBlocker blockFrom(from_);
    const QSignalBlocker blockTo(to_);
    entries_->clear();
    rowOfBody_.clear();
    if (!travel_.hasEnoughBodies())
        return;
    const std::vector<BodyPickerSection> sections = travel_.pickerSections();
    QFont headingFont = font();
    headingFont.setBold(true);
    const QColor secondary = textStyle::secondary(palette().color(QPalette::WindowText));
    for (const BodyPickerSection& section : sections) {
        if (!section.heading.empty()) {
            // A heading is passed over by the arrow keys and cannot be chosen.
            auto* heading = new QStandardItem(toQString(section.heading));
            heading->setFlags(Qt::NoItemFlags);
            heading->setFont(headingFont);
            heading->setForeground(secondary);
            entries_->appendRow(heading);
        }
        for (const BodyPickerEntry& entry : section.entries) {
            const QString id = toQString(entry.id.toString());
            auto* item = new QStandardItem(toQString(entry.text));
            item->setData(id, kBodyRole);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The row count before appending is the index the item is about to get. With a heading
            // in row 0 and two bodies in rows 1 and 2, a second heading takes row 3 and its first
            // body is stored as 4.
            rowOfBody_.insert(id, entries_->rowCount());
            entries_->appendRow(item);
        }
    }
    // Needed after a refill, because a combo box may select a row by itself when its empty model
    // gains rows.
    showSelections();
}

void TransitSection::showSelections() {
    // When called from fillPickers the signals are already blocked; these blockers restore that
    // state on leaving, so the outer block stays in force.
    const QSignalBlocker blockFrom(from_);
    const QSignalBlocker blockTo(to_);
    // Gives -1, a picker without a selection, both for an unset choice and for an id that has no
    // row.
    const auto rowOf = [this](const std::optional<Uuid>& id) {
        return id ? rowOfBody_.value(toQString(id->toString()), -1) : -1;
    };
    // A body that is not in this system (a world of another hex) shows as no choice.
    from_->setCurrentIndex(rowOf(travel_.fromID()));
    to_->setCurrentIndex(rowOf(travel_.toID()));
}

void TransitSection::showResults() {
    // With too few bodies the old line and table stay as they were, out of sight, since showSystem
    // hides bodies_.
    if (!travel_.hasEnoughBodies())
        return;
    const InterplanetaryTravel::Results results = travel_.results();
    distance_->setText(toQString(results.distanceLine));
    grid_->setTable(results.table);
}

void TransitSection::chosen(QComboBox* picker, bool from) {
    // The id makes a round trip as text through the model. If it does not parse, the stored choice
    // and the results are left alone.
    const std::optional<Uuid> id = Uuid::parse(picker->currentData(kBodyRole).toString().toStdString());
    if (!id)
        return;
    if (from)
        travel_.setFromID(id);
    else
        travel_.setToID(id);
    showResults();
}

}  // namespace orv
