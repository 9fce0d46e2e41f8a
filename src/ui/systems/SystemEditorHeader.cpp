/*
 * Builds the form above the body list and ties each control to the editor session in both
 * directions. An edit calls the matching setter on the session, and refresh() writes the session's
 * values back into the controls. The two column builders create the controls and connect them,
 * leaving the values to refresh(), which therefore can run once both columns exist. Writing back
 * must not look like an edit, so the name field listens to a signal for typing alone and the check
 * boxes are set with their signals blocked.
 */
#include "ui/systems/SystemEditorHeader.h"

#include "core/systems/editing/SystemEditorSession.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/Theme.h"
#include "ui/systems/PlainNotesEdit.h"
#include "ui/app/TextStepper.h"
#include "ui/systems/TextStyles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orv {

namespace {

using Session = SystemEditorSession;

QLabel* secondaryCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::caption());
    textStyle::makeSecondary(label);
    return label;
}

// Starts from the label's own font, so family and size stay those of the surrounding form.
QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::bold(label->font()));
    return label;
}

// QCheckBox::toggled fires for changes made in code too. Without the blocker, refresh() would send
// the value back to the session as if the user had clicked.
void setChecked(QCheckBox* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
}

}  // namespace

// refresh() goes through the control pointers without checking them, and they are null until both
// builders have run, so it has to come last.
SystemEditorHeader::SystemEditorHeader(SystemEditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("systemEditorHeader"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    layout->addWidget(buildLeftColumn(), 0, Qt::AlignTop);
    layout->addWidget(buildRightColumn(), 0, Qt::AlignTop);
    layout->addStretch(1);
    refresh();
}

// Name, switches and counts, top to bottom. The returned column already has this widget as its
// parent; the constructor places it in the layout.
QWidget* SystemEditorHeader::buildLeftColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(secondaryCaption(tr("System Name"), column));
    name_ = new QLineEdit(column);
    name_->setObjectName(QStringLiteral("systemName"));
    name_->setPlaceholderText(tr("System Name"));
    name_->setAccessibleName(tr("System Name"));
    name_->setFixedWidth(200);
    // textEdited reports the user's typing and not setText(), so refresh() can fill the field
    // without calling setName().
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { session_.setName(text.toStdString()); });
    layout->addWidget(name_);

    layout->addSpacing(4);
    // The first two boxes get no text here: their labels come from the session and can change
    // while the editor is open, so refresh() sets them.
    first_ = new QCheckBox(column);
    second_ = new QCheckBox(column);
    other_ = new QCheckBox(tr("Other"), column);
    surveyed_ = new QCheckBox(tr("Surveyed"), column);
    connect(first_, &QCheckBox::toggled, this, [this](bool on) { session_.setVelmarisAware(on); });
    connect(second_, &QCheckBox::toggled, this, [this](bool on) { session_.setSatharAware(on); });
    connect(other_, &QCheckBox::toggled, this, [this](bool on) { session_.setOtherAware(on); });
    connect(surveyed_, &QCheckBox::toggled, this, [this](bool on) { session_.setSurveyed(on); });
    for (QCheckBox* box : {first_, second_, other_, surveyed_})
        layout->addWidget(box);

    layout->addSpacing(4);
    auto* counts = new QHBoxLayout;
    // Both counts share the session's limits, so a change to those applies to the two steppers
    // alike.
    const BoundedNumber countRange{Session::kCountMin, Session::kCountMax, 1};
    // The stepper holds a number and this function turns it into the text shown, so the "G: "
    // prefix is part of the display and not of the value.
    gasGiants_ = new TextStepper(
        countRange, [](std::int64_t v) { return toQString(Session::countLabel("G: ", v)); }, column);
    belts_ = new TextStepper(
        countRange, [](std::int64_t v) { return toQString(Session::countLabel("B: ", v)); }, column);
    gasGiants_->setToolTip(tr("Gas giants"));
    belts_->setToolTip(tr("Planetoid belts"));
    connect(gasGiants_, &TextStepper::valueEdited, this, [this](qint64 v) { session_.setGasGiant(v); });
    connect(belts_, &TextStepper::valueEdited, this, [this](qint64 v) { session_.setPlanetoidBelts(v); });
    // A fixed width keeps the second stepper in place when the first one's text grows or shrinks.
    for (TextStepper* stepper : {gasGiants_, belts_}) {
        stepper->setFixedWidth(110);
        counts->addWidget(stepper);
    }
    counts->addStretch(1);
    layout->addLayout(counts);
    return column;
}

// The location line, the box with the coordinates and the notes, top to bottom. The notes take
// their minimum width from the box, so the box is filled first.
QWidget* SystemEditorHeader::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    location_ = new QLabel(column);
    location_->setObjectName(QStringLiteral("location"));
    location_->setFont(Theme::titleFont(20));
    // QLabel would otherwise guess the format, and a location text containing tags could be
    // rendered as markup.
    location_->setTextFormat(Qt::PlainText);
    location_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(location_);

    auto* box = new RoundedBox(ThemeColor::parameterBackground, 8, column);
    auto* boxLayout = new QHBoxLayout(box);
    // The right margin is 0 because the sector and hex columns inside each bring 10 pixels of
    // their own.
    boxLayout->setContentsMargins(10, 8, 0, 8);
    boxLayout->setSpacing(0);

    auto* sector = new QWidget(box);
    auto* sectorLayout = new QVBoxLayout(sector);
    sectorLayout->setContentsMargins(0, 0, 10, 0);
    sectorLayout->addWidget(boldLabel(tr("Sector"), sector), 0, Qt::AlignHCenter);
    auto* steppers = new QHBoxLayout;
    const BoundedNumber sectorRange{Session::kSectorMin, Session::kSectorMax, 1};
    sectorX_ = new TextStepper(
        sectorRange, [](std::int64_t v) { return toQString(Session::sectorLabel("X: ", v)); }, sector);
    sectorY_ = new TextStepper(
        sectorRange, [](std::int64_t v) { return toQString(Session::sectorLabel("Y: ", v)); }, sector);
    sectorX_->setToolTip(tr("Sector X"));
    sectorY_->setToolTip(tr("Sector Y"));
    connect(sectorX_, &TextStepper::valueEdited, this, [this](qint64 v) { session_.setSectorX(v); });
    connect(sectorY_, &TextStepper::valueEdited, this, [this](qint64 v) { session_.setSectorY(v); });
    for (TextStepper* stepper : {sectorX_, sectorY_}) {
        auto* cell = new RoundedBox(ThemeColor::sectorBackground, 5, sector);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(5, 5, 5, 5);
        // The stepper was made as a child of the sector widget; it moves into its cell, so that
        // the rounded background lies behind it.
        stepper->setParent(cell);
        stepper->setMinimumWidth(75);
        cellLayout->addWidget(stepper);
        steppers->addWidget(cell);
    }
    sectorLayout->addLayout(steppers);
    boxLayout->addWidget(sector, 0, Qt::AlignVCenter);

    auto* hex = new QWidget(box);
    hex->setMinimumWidth(120);
    auto* hexLayout = new QVBoxLayout(hex);
    hexLayout->setContentsMargins(0, 0, 10, 0);
    // field is a reference to the member pointer, so the call itself sets column_ or row_. Both
    // calls must come before the connects below, which use those pointers.
    const auto numberRow = [&](const QString& title, NumberStepper*& field, BoundedNumber range) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(boldLabel(title, hex));
        field = new NumberStepper(range, hex);
        field->setStepButtonsVisible(false);
        field->setAccessibleName(title);
        field->setToolTip(title);
        // Room for four digits plus 16 pixels: if a zero is 9 pixels wide, the field is 4 * 9 + 16
        // = 52.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        row->addWidget(field);
        hexLayout->addLayout(row);
    };
    numberRow(tr("Column"), column_, BoundedNumber{Session::kColumnMin, Session::kColumnMax, 1});
    numberRow(tr("Row"), row_, BoundedNumber{Session::kRowMin, Session::kRowMax, 1});
    connect(column_, &NumberStepper::valueEdited, this, [this](qint64 v) { session_.setColumn(v); });
    connect(row_, &NumberStepper::valueEdited, this, [this](qint64 v) { session_.setRow(v); });
    boxLayout->addWidget(hex, 0, Qt::AlignVCenter);
    // Holds the box at its size hint, the same width the notes use as their minimum further down.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(box);

    layout->addSpacing(5);
    layout->addWidget(secondaryCaption(tr("System Notes"), column));
    notes_ = new PlainNotesEdit(Theme::color(ThemeColor::parameterBackground),
                                Theme::color(ThemeColor::groupLocationCampaign), column);
    notes_->setObjectName(QStringLiteral("systemNotes"));
    notes_->setAccessibleName(tr("System Notes"));
    notes_->setFont(textStyle::title(1.2));
    // Keeps the size of the title font set just above and turns bold off. It reads that font back
    // from the widget, so it has to follow the first setFont().
    notes_->setFont([this] {
        QFont f = notes_->font();
        f.setBold(false);
        return f;
    }());
    notes_->setFixedHeight(80);
    // Asked for after the box has its content; an empty box would give a smaller hint.
    notes_->setMinimumWidth(box->sizeHint().width());
    connect(notes_, &PlainNotesEdit::notesEdited, this,
            [this](const QString& text) { session_.setSystemNotes(text.toStdString()); });
    layout->addWidget(notes_);
    return column;
}

// Shows the session's values in full. The screen also calls it after edits made in this form, so
// it can run while the user is in the middle of typing.
void SystemEditorHeader::refresh() {
    const QString name = toQString(session_.system().name);
    // setText() moves the cursor to the end. When the session holds just what was typed, skipping
    // it lets the user go on typing in the middle of the name.
    if (name_->text() != name)
        name_->setText(name);
    first_->setText(toQString(session_.firstAwarenessLabel()));
    second_->setText(toQString(session_.secondAwarenessLabel()));
    setChecked(first_, session_.velmarisAware());
    setChecked(second_, session_.satharAware());
    setChecked(other_, session_.otherAware());
    setChecked(surveyed_, session_.surveyed());
    gasGiants_->setValue(session_.system().gasGiant);
    belts_->setValue(session_.system().planetoidBelts);
    location_->setText(toQString(session_.locationLine()));
    // One reading serves the four fields, so they show the same position.
    const GalacticCoordinates at = session_.coordinates();
    sectorX_->setValue(at.sectorX);
    sectorY_->setValue(at.sectorY);
    column_->setValue(at.column);
    row_->setValue(at.row);
    notes_->setNotes(toQString(session_.systemNotes()));
}

}  // namespace orv
