/*
 * Lays a form over an import session that holds the state. The widgets hand the user's edits to
 * the session, its changed signal runs refresh(), and refresh() copies the session's form,
 * progress and messages back into the widgets. The sections are built before the first refresh(),
 * which reaches into all of them. The text field and the pickers report only what the user does,
 * while the check boxes also report what refresh() sets, handing back a value the form already
 * holds.
 */
#include "ui/sectors/TravellerMapImportView.h"

#include "core/sectors/TravellerMapImportSession.h"
#include "core/universe/UniverseManager.h"
#include "core/util/HttpTransport.h"
#include "ui/app/AppContext.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/sectors/BusySpinner.h"
#include "ui/sectors/OutcomeBox.h"
#include "ui/sectors/SectorToolPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

namespace Text = TravellerMapImporter::ImportFormText;
using TravellerMapImporter::TravellerMapImportSession;

QString q(std::string_view text) {
    return toQString(text);
}

// A picker row: the label, then the choices.
QComboBox* pickerRow(QVBoxLayout* layout, const QString& title, QWidget* parent) {
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(title, parent);
    auto* picker = new QComboBox(parent);
    picker->setAccessibleName(title);
    label->setBuddy(picker);
    row->addWidget(label);
    // The stretch pushes the label to the left edge and the picker to the right.
    row->addStretch(1);
    row->addWidget(picker);
    layout->addLayout(row);
    return picker;
}

}  // namespace

TravellerMapImportView::TravellerMapImportView(const AppContext& context, QWidget* parent)
    : QWidget(parent),
      session_(std::make_unique<TravellerMapImportSession>(
          *context.manager, *context.tasks, *context.scheduler, [settings = context.settings] {
              // Runs when the session asks for a client, so the base address is read from the
              // settings at that moment. The settings pointer is captured by itself, without the
              // context around it.
              return TravellerMapImporter::TravellerMapClient(std::make_shared<CurlHttpTransport>(),
                                                              {TravellerMapImporter::baseAddress(*settings)});
          })) {
    QVBoxLayout* sections = buildSectorToolPage(this);
    QWidget* column = sections->parentWidget();
    auto* title = new QLabel(q(Text::kTitle), column);
    title->setFont(Theme::titleFont(20));
    title->setWordWrap(true);
    sections->addWidget(title);
    // The build functions make their boxes without a parent; adding them to this layout makes them
    // children of the column.
    sections->addWidget(buildSectorSection());
    sections->addWidget(buildWhatSection());
    sections->addWidget(buildImportSection());
    result_ = new OutcomeBox(OutcomeBox::Kind::success, column);
    error_ = new OutcomeBox(OutcomeBox::Kind::failure, column);
    sections->addWidget(result_);
    sections->addWidget(error_);
    sections->addWidget(footnoteLabel(q(Text::kFootnote), column));
    sections->addStretch(1);

    connectSignal(this, session_->changed, [this] { refresh(); });
    // The first fill is made by hand, without waiting for the session to report a change.
    refresh();
}

// Defined here because the header only forward-declares the session, and unique_ptr needs the
// complete type to delete it.
TravellerMapImportView::~TravellerMapImportView() = default;

QWidget* TravellerMapImportView::buildSectorSection() {
    auto* box = new QGroupBox(q(Text::kSectorSection));
    auto* layout = new QVBoxLayout(box);

    sectorName_ = new QLineEdit(box);
    sectorName_->setPlaceholderText(q(Text::kSectorPlaceholder));
    sectorName_->setAccessibleName(QStringLiteral("Sector name"));
    sectorName_->setClearButtonEnabled(true);
    layout->addWidget(sectorName_);
    // Unlike textChanged, textEdited stays silent when refresh() calls setText(), so the form's
    // own text is not sent back to the session.
    connect(sectorName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { session_->setSectorName(text.toStdString()); });
    // Return in the field imports, as the button would.
    connect(sectorName_, &QLineEdit::returnPressed, this, [this] { session_->startImport(); });

    subsector_ = pickerRow(layout, q(Text::kSubsector), box);
    // This row must stay first: refresh() falls back to index 0 when it can't find the form's
    // subsector.
    subsector_->addItem(q(Text::kWholeSector), QString());
    for (std::string_view letter : TravellerMapImporter::subsectorLetters())
        subsector_->addItem(q(letter), q(letter));
    // The signal activated comes from the user's choice and not from setCurrentIndex(), so
    // refresh() can move the picker without calling the setter. The value is read from the item's
    // data; the item's text is only for display.
    connect(subsector_, &QComboBox::activated, this, [this](int index) {
        session_->setSubsector(subsector_->itemData(index).toString().toStdString());
    });

    milieu_ = pickerRow(layout, q(Text::kMilieu), box);
    for (std::string_view code : TravellerMapImporter::milieuOptions())
        milieu_->addItem(q(code), q(code));
    connect(milieu_, &QComboBox::activated, this,
            [this](int index) { session_->setMilieu(milieu_->itemData(index).toString().toStdString()); });

    milieuNote_ = footnoteLabel(q(Text::kMilieuNote), box);
    layout->addWidget(milieuNote_);
    return box;
}

QWidget* TravellerMapImportView::buildWhatSection() {
    auto* box = new QGroupBox(q(Text::kWhatSection));
    auto* layout = new QVBoxLayout(box);
    // Makes a check box and ties it to one of the session's setters, given as a member pointer.
    // The connection keeps its own copy of that pointer, since it outlives this function's locals.
    const auto toggle = [&](std::string_view text, void (TravellerMapImportSession::*setter)(bool),
                            QVBoxLayout* into, QWidget* parent) {
        auto* check = new QCheckBox(q(text), parent);
        into->addWidget(check);
        connect(check, &QCheckBox::toggled, this, [this, setter](bool on) { ((*session_).*setter)(on); });
        return check;
    };
    worlds_ = toggle(Text::kWorlds, &TravellerMapImportSession::setImportWorlds, layout, box);
    routes_ = toggle(Text::kRoutes, &TravellerMapImportSession::setImportRoutes, layout, box);
    borders_ = toggle(Text::kBorders, &TravellerMapImportSession::setImportBorders, layout, box);
    labels_ = toggle(Text::kLabels, &TravellerMapImportSession::setImportLabels, layout, box);

    // The options of the world import, set in under it.
    worldOptions_ = new QWidget(box);
    auto* options = new QVBoxLayout(worldOptions_);
    options->setContentsMargins(0, 0, 0, 0);
    overwrite_ =
        toggle(Text::kOverwrite, &TravellerMapImportSession::setOverwriteExisting, options, worldOptions_);
    generate_ = toggle(Text::kGenerate, &TravellerMapImportSession::setGenerateAdditionalWorlds, options,
                       worldOptions_);
    generate_->setToolTip(q(Text::kGenerateHelp));
    raceFactions_ = toggle(Text::kRaceFactions, &TravellerMapImportSession::setCreateRaceFactions, options,
                           worldOptions_);
    raceFactions_->setToolTip(q(Text::kRaceFactionsHelp));
    layout->addWidget(worldOptions_);
    return box;
}

QWidget* TravellerMapImportView::buildImportSection() {
    auto* box = new QGroupBox();
    auto* layout = new QHBoxLayout(box);
    // The button's label is a row of its own: the spinner while importing, then the text.
    import_ = new QPushButton(box);
    import_->setDefault(true);
    // The button's own text stays unset, so refresh() also gives it an accessible name to match
    // the label inside.
    auto* inside = new QHBoxLayout(import_);
    inside->setContentsMargins(12, 0, 12, 0);
    inside->setSpacing(8);
    inside->addStretch(1);
    spinner_ = new BusySpinner(import_);
    inside->addWidget(spinner_);
    importText_ = new QLabel(import_);
    // Mouse events over the text go to the button beneath, so a click there presses it.
    importText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    inside->addWidget(importText_);
    inside->addStretch(1);
    // A button's size hint comes from its own text and ignores a layout inside it, so the width is
    // worked out here. It is measured for the importing text, with 64 more for the spinner, the
    // spacing and the margins: a text 70 wide gives 134. The button therefore keeps its width when
    // the spinner appears.
    const int width = import_->fontMetrics().horizontalAdvance(q(Text::kImporting)) + 16 + 8 + 40;
    import_->setMinimumWidth(width);
    import_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(import_);
    connect(import_, &QPushButton::clicked, this, [this] { session_->startImport(); });

    cancel_ = new QPushButton(q(Text::kCancel), box);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, [this] { session_->cancelImport(); });

    progress_ = new QLabel(box);
    progress_->setForegroundRole(QPalette::PlaceholderText);
    progress_->setWordWrap(true);
    // The progress text takes the width the buttons leave, and wraps within it.
    layout->addWidget(progress_, 1);
    return box;
}

// Copies the session's state into the widgets. It can run in answer to an edit made in these same
// widgets, so it must not disturb what the user is doing or start a round of further changes.
void TravellerMapImportView::refresh() {
    const TravellerMapImportSession& s = *session_;
    const auto& form = s.form();
    // setText() moves the cursor to the end, so calling it while the texts agree would throw the
    // user out of the middle of a word.
    if (sectorName_->text().toStdString() != form.sectorName)
        sectorName_->setText(toQString(form.sectorName));
    // findData() gives -1 for a subsector that isn't listed, and max() turns that into 0, the
    // whole sector.
    subsector_->setCurrentIndex(std::max(0, subsector_->findData(toQString(form.subsector))));
    // There is no fallback row here: a milieu that isn't listed gives -1, which leaves the picker
    // with nothing selected.
    milieu_->setCurrentIndex(milieu_->findData(toQString(form.milieu)));
    milieuNote_->setVisible(form.showsMilieuNote());

    // A box that already agrees is left alone. One that differs emits toggled and so calls its
    // setter, with the value the form already has.
    const auto check = [](QCheckBox* box, bool on) {
        if (box->isChecked() != on)
            box->setChecked(on);
    };
    check(worlds_, form.importWorlds);
    check(routes_, form.importRoutes);
    check(borders_, form.importBorders);
    check(labels_, form.importLabels);
    check(overwrite_, form.overwriteExisting);
    check(generate_, form.generateAdditionalWorlds);
    check(raceFactions_, form.createRaceFactions);
    worldOptions_->setVisible(form.importWorlds);

    const QString label = q(s.isImporting() ? Text::kImporting : Text::kImport);
    importText_->setText(label);
    import_->setAccessibleName(label);
    spinner_->setVisible(s.isImporting());
    import_->setEnabled(s.canImport());
    importText_->setEnabled(s.canImport());
    cancel_->setVisible(s.isImporting());
    // Once cancelling has begun the button can't be pressed again, but it stays in view with its
    // changed text for as long as the session is importing.
    cancel_->setEnabled(!s.isCancelling());
    cancel_->setText(q(s.isCancelling() ? Text::kCancelling : Text::kCancel));
    progress_->setText(toQString(s.progress().value_or("")));

    result_->setMessage(s.resultMessage());
    error_->setMessage(s.errorMessage());
}

}  // namespace orv
