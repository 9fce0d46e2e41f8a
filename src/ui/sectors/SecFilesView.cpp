#include "ui/sectors/SecFilesView.h"

#include "core/sectors/SecFilesSession.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/Icons.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WrappingText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>

namespace orv {

namespace {

const QColor kSuccess(0x1E, 0x7D, 0x32);
const QColor kFailure(0xB3, 0x26, 0x1E);
constexpr int kFormWidth = 640;

QLabel* wrappingLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// One "Sector X" row: the label in a 70-point column, a whole-number field with step buttons.
NumberStepper* numberRow(QVBoxLayout* layout, const QString& title, QWidget* parent) {
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(title, parent);
    label->setFixedWidth(70);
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

QGroupBox* messageBox(WrappingText*& label, const QColor& color, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    label = new WrappingText(box);
    label->setColor(color);
    layout->addWidget(label);
    box->hide();
    return box;
}

}  // namespace

SecFilesView::SecFilesView(UniverseManager& manager, DialogService& dialogs, SecFilesForm form,
                           SecFilesSession::CarryOver carryOver, QWidget* parent)
    : QWidget(parent),
      session_(std::make_unique<SecFilesSession>(manager, dialogs, std::move(form), std::move(carryOver))) {
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Theme::color(ThemeColor::sidebarBackground));
    setPalette(background);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* page = new QWidget(scroll);
    page->setAutoFillBackground(false);
    auto* centring = new QHBoxLayout(page);
    auto* column = new QWidget(page);
    column->setMaximumWidth(kFormWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The column takes nearly all the width up to its cap; the margins share what is left over.
    centring->addStretch(1);
    centring->addWidget(column, 100);
    centring->addStretch(1);

    auto* sections = new QVBoxLayout(column);
    auto* title = new QLabel(QStringLiteral("Legacy SEC (.sec)"), column);
    title->setFont(Theme::titleFont(20));
    sections->addWidget(title);
    sections->addWidget(buildImportSection());
    resultBox_ = messageBox(result_, kSuccess, column);
    errorBox_ = messageBox(error_, kFailure, column);
    sections->addWidget(resultBox_);
    sections->addWidget(errorBox_);
    sections->addWidget(buildExportSection());
    sections->addStretch(1);
    scroll->setWidget(page);

    connectSignal(this, session_->changed, [this] { refresh(); });
    focusOnShow_ = session_->importResult() || session_->importError();
    refresh();
}

void SecFilesView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!focusOnShow_)
        return;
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
        destination_->addButton(segment, static_cast<int>(i));
        destinationRow->addWidget(segment);
    }
    destinationRow->addStretch(1);
    layout->addLayout(destinationRow);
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
    connect(overwrite_, &QCheckBox::toggled, this, [this](bool on) { session_->setOverwriteExisting(on); });

    warning_ = new QWidget(box);
    auto* warningRow = new QHBoxLayout(warning_);
    warningRow->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(warning_);
    icon->setPixmap(Icons::icon("exclamationmark.triangle.fill", kFailure).pixmap(16, 16));
    icon->setAlignment(Qt::AlignTop);
    warningText_ = new WrappingText(warning_);
    warningText_->setColor(kFailure);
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
    sectorChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sectorChoice_->setMinimumContentsLength(12);
    label->setBuddy(sectorChoice_);
    choiceRow->addWidget(label);
    choiceRow->addWidget(sectorChoice_, 1);
    layout->addWidget(sectorChoiceRow_);
    connect(sectorChoice_, &QComboBox::activated, this,
            [this](int index) { session_->setSelectedSectorIndex(static_cast<std::size_t>(index)); });

    noSectors_ = wrappingLabel(box);
    noSectors_->setText(toQString(SecFilesSession::kNoSectorRecordsText));
    QFont footnote = noSectors_->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    noSectors_->setFont(footnote);
    noSectors_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(noSectors_);

    export_ = new QPushButton(QStringLiteral("Export as .sec file\u2026"), box);
    layout->addWidget(export_, 0, Qt::AlignLeft);
    connect(export_, &QPushButton::clicked, this, [this] { session_->exportSEC(); });
    return box;
}

void SecFilesView::refresh() {
    const SecFilesSession& s = *session_;
    for (std::size_t i = 0; i < kAllImportDestinations.size(); ++i)
        destination_->button(static_cast<int>(i))->setChecked(kAllImportDestinations[i] == s.destination());
    if (sectorName_->text().toStdString() != s.sectorName())
        sectorName_->setText(toQString(s.sectorName()));
    sectorX_->setValue(s.sectorX());
    sectorY_->setValue(s.sectorY());

    const bool current = s.showsCurrentUniverseOptions();
    overwrite_->setVisible(current);
    overwrite_->setChecked(s.overwriteExisting());
    warning_->setVisible(current);
    warningText_->setText(toQString(s.activeUniverseWarning()));

    resultBox_->setVisible(s.importResult().has_value());
    result_->setText(toQString(s.importResult().value_or("")));
    errorBox_->setVisible(s.importError().has_value());
    error_->setText(toQString(s.importError().value_or("")));

    const std::vector<std::string> sectors = s.sectorChoices();
    QStringList names;
    for (const std::string& name : sectors)
        names << toQString(name);
    QStringList shown;
    for (int i = 0; i < sectorChoice_->count(); ++i)
        shown << sectorChoice_->itemText(i);
    if (shown != names) {
        sectorChoice_->clear();
        sectorChoice_->addItems(names);
    }
    // An index past the list (after records went) exports every hex; the picker then shows none.
    sectorChoice_->setCurrentIndex(
        s.selectedSectorIndex() < sectors.size() ? static_cast<int>(s.selectedSectorIndex()) : -1);
    sectorChoiceRow_->setVisible(!sectors.empty());
    noSectors_->setVisible(sectors.empty());
    export_->setEnabled(s.canExport());
}

}  // namespace orv
