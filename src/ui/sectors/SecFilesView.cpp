/*
 * Lays out the import and export page for .sec files over a SecFilesSession, which holds the state
 * and does the work. User input goes to a session setter or action, and the session's changed
 * signal leads to refresh(), which copies the state back into the widgets. Most handlers use
 * signals that fire only for user input, so refresh() does not trigger them. The constructor
 * builds both sections before the first refresh(), because that touches widgets from each.
 */
#include "ui/sectors/SecFilesView.h"

#include "core/sectors/SecFilesSession.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/Icons.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WrappingText.h"
#include "ui/sectors/OutcomeBox.h"
#include "ui/sectors/SectorToolPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>

namespace orv {

namespace {

// One "Sector X" row: the label in a 70-point column, a whole-number field with step buttons.
NumberStepper* numberRow(QVBoxLayout* layout, const QString& title, QWidget* parent) {
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(title, parent);
    label->setFixedWidth(70);
    // The field accepts the whole 64-bit range in steps of 1, so negative sector numbers can be
    // entered.
    auto* field = new NumberStepper(
        BoundedNumber{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 1},
        parent);
    field->setMinimumWidth(90);
    field->setAccessibleName(title);
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field);
    row->addStretch(1);
    layout->addLayout(row);
    return field;
}

}  // namespace

SecFilesView::SecFilesView(UniverseManager& manager, DialogService& dialogs, SecFilesForm form,
                           SecFilesSession::CarryOver carryOver, QWidget* parent)
    : QWidget(parent),
      session_(std::make_unique<SecFilesSession>(manager, dialogs, std::move(form), std::move(carryOver))) {
    // The page helper returns the layout to fill; its parent widget is the column that owns the
    // title and the outcome boxes.
    QVBoxLayout* sections = buildSectorToolPage(this);
    QWidget* column = sections->parentWidget();
    auto* title = new QLabel(QStringLiteral("Legacy SEC (.sec)"), column);
    title->setFont(Theme::titleFont(20));
    sections->addWidget(title);
    sections->addWidget(buildImportSection());
    result_ = new OutcomeBox(OutcomeBox::Kind::success, column);
    error_ = new OutcomeBox(OutcomeBox::Kind::failure, column);
    sections->addWidget(result_);
    sections->addWidget(error_);
    sections->addWidget(buildExportSection());
    sections->addStretch(1);

    connectSignal(this, session_->changed, [this] { refresh(); });
    // True when the session starts out with an import result or error, as it can when one is
    // carried over into this new view. The import button then gets the focus once the page
    // appears.
    focusOnShow_ = session_->importResult() || session_->importError();
    refresh();
}

void SecFilesView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!focusOnShow_)
        return;
    // Cleared first so that this happens on the first show only; later shows leave the focus where
    // the user put it.
    focusOnShow_ = false;
    choose_->setFocus(Qt::OtherFocusReason);
}

SecFilesView::~SecFilesView() = default;

QWidget* SecFilesView::buildImportSection() {
    auto* box = new QGroupBox(QStringLiteral("Import"));
    auto* layout = new QVBoxLayout(box);

    auto* destinationRow = new QHBoxLayout();
    destinationRow->addWidget(new QLabel(QStringLiteral("Destination"), box));
    destination_ = new QButtonGroup(box);
    destination_->setExclusive(true);
    for (std::size_t i = 0; i < kAllImportDestinations.size(); ++i) {
        auto* segment = new QPushButton(toQString(toString(kAllImportDestinations[i])), box);
        segment->setCheckable(true);
        // The button's id is its index in kAllImportDestinations. The click handler and refresh()
        // both rely on that, so the ids must follow the array.
        destination_->addButton(segment, static_cast<int>(i));
        destinationRow->addWidget(segment);
    }
    destinationRow->addStretch(1);
    layout->addLayout(destinationRow);
    // idClicked comes from clicks only, so checking a segment in refresh() does not set the
    // destination again.
    connect(destination_, &QButtonGroup::idClicked, this, [this](int id) {
        session_->setDestination(kAllImportDestinations[static_cast<std::size_t>(id)]);
    });

    sectorName_ = new QLineEdit(box);
    sectorName_->setPlaceholderText(QStringLiteral("Sector name (used as universe/sector name)"));
    sectorName_->setAccessibleName(QStringLiteral("Sector name"));
    layout->addWidget(sectorName_);
    connect(sectorName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { session_->setSectorName(text.toStdString()); });

    sectorX_ = numberRow(layout, QStringLiteral("Sector X"), box);
    sectorY_ = numberRow(layout, QStringLiteral("Sector Y"), box);
    connect(sectorX_, &NumberStepper::valueEdited, this,
            [this](qint64 value) { session_->setSectorX(value); });
    connect(sectorY_, &NumberStepper::valueEdited, this,
            [this](qint64 value) { session_->setSectorY(value); });

    overwrite_ = new QCheckBox(QStringLiteral("Overwrite existing hexes at colliding coordinates"), box);
    layout->addWidget(overwrite_);
    // toggled also fires when refresh() sets the box. The session then gets the value it already
    // holds, and a further refresh() finds the box unchanged, so the exchange ends there.
    connect(overwrite_, &QCheckBox::toggled, this, [this](bool on) { session_->setOverwriteExisting(on); });

    // Icon and text share one container, so refresh() can show or hide the warning with a single
    // call. Its zero margins keep it in line with the rows above.
    warning_ = new QWidget(box);
    auto* warningRow = new QHBoxLayout(warning_);
    warningRow->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(warning_);
    icon->setPixmap(Icons::icon("exclamationmark.triangle.fill", sectorToolFailureColor()).pixmap(16, 16));
    icon->setAlignment(Qt::AlignTop);
    warningText_ = new WrappingText(warning_);
    warningText_->setColor(sectorToolFailureColor());
    warningRow->addWidget(icon);
    warningRow->addWidget(warningText_, 1);
    layout->addWidget(warning_);

    choose_ = new QPushButton(QStringLiteral("Choose .sec file to import\u2026"), box);
    layout->addWidget(choose_, 0, Qt::AlignLeft);
    connect(choose_, &QPushButton::clicked, this, [this] { session_->chooseFile(); });
    return box;
}

QWidget* SecFilesView::buildExportSection() {
    auto* box = new QGroupBox(QStringLiteral("Export"));
    auto* layout = new QVBoxLayout(box);

    sectorChoiceRow_ = new QWidget(box);
    auto* choiceRow = new QHBoxLayout(sectorChoiceRow_);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Sector"), sectorChoiceRow_);
    sectorChoice_ = new QComboBox(sectorChoiceRow_);
    // The box is sized for about twelve characters rather than for its longest entry, so a long
    // sector name does not widen the page.
    sectorChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sectorChoice_->setMinimumContentsLength(12);
    label->setBuddy(sectorChoice_);
    choiceRow->addWidget(label);
    choiceRow->addWidget(sectorChoice_, 1);
    layout->addWidget(sectorChoiceRow_);
    // activated reports only the user's choice. Refilling the list in refresh() changes the index
    // as well, and must not overwrite the session's selection.
    connect(sectorChoice_, &QComboBox::activated, this,
            [this](int index) { session_->setSelectedSectorIndex(static_cast<std::size_t>(index)); });

    // Takes the place of the picker row when there are no sector records; refresh() shows one or
    // the other.
    noSectors_ = footnoteLabel(toQString(SecFilesSession::kNoSectorRecordsText), box);
    noSectors_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(noSectors_);

    export_ = new QPushButton(QStringLiteral("Export as .sec file\u2026"), box);
    layout->addWidget(export_, 0, Qt::AlignLeft);
    connect(export_, &QPushButton::clicked, this, [this] { session_->exportSEC(); });
    return box;
}

void SecFilesView::refresh() {
    const SecFilesSession& s = *session_;
    // In an exclusive group the checked button ignores setChecked(false). The old segment is
    // released when the new one is checked, so the loop works in either order.
    for (std::size_t i = 0; i < kAllImportDestinations.size(); ++i)
        destination_->button(static_cast<int>(i))->setChecked(kAllImportDestinations[i] == s.destination());
    // Rewriting equal text would throw the cursor to the end while the user is typing.
    if (sectorName_->text().toStdString() != s.sectorName())
        sectorName_->setText(toQString(s.sectorName()));
    sectorX_->setValue(s.sectorX());
    sectorY_->setValue(s.sectorY());

    // The overwrite box and the warning matter only when importing into the open universe, so they
    // appear and vanish together. Their contents are still updated while hidden.
    const bool current = s.showsCurrentUniverseOptions();
    overwrite_->setVisible(current);
    overwrite_->setChecked(s.overwriteExisting());
    warning_->setVisible(current);
    warningText_->setText(toQString(s.activeUniverseWarning()));

    result_->setMessage(s.importResult());
    error_->setMessage(s.importError());

    const std::vector<std::string> sectors = s.sectorChoices();
    QStringList names;
    for (const std::string& name : sectors)
        names << toQString(name);
    // The entries on display are read back from the picker, so no separate copy of the last list
    // is kept.
    QStringList shown;
    for (int i = 0; i < sectorChoice_->count(); ++i)
        shown << sectorChoice_->itemText(i);
    // The list is refilled only when the names differ, so unrelated changes leave the picker
    // alone. clear() drops the current index, which is why the selection is set after this step
    // and not before.
    if (shown != names) {
        sectorChoice_->clear();
        sectorChoice_->addItems(names);
    }
    // An index past the list (after records went) exports every hex; the picker then shows none.
    sectorChoice_->setCurrentIndex(
        s.selectedSectorIndex() < sectors.size() ? static_cast<int>(s.selectedSectorIndex()) : -1);
    sectorChoiceRow_->setVisible(!sectors.empty());
    noSectors_->setVisible(sectors.empty());
    // The session decides whether export is possible; an empty sector list does not by itself
    // disable the button here.
    export_->setEnabled(s.canExport());
}

}  // namespace orv
