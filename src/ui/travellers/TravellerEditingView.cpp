/*
 * Builds the editing page of one Traveller on top of a TravellerForm, which holds the values being
 * edited. The build methods make each control once and wire its edits into the form; text fields,
 * switches and number fields also leave an entry in bindings_ that can show their value again.
 * display pushes the whole form into the controls after building, saving and a successful reload.
 * The controls keep references into form_.fields, so the form must stay in place as long as they
 * live. A change to the stored record from elsewhere updates only the notice and leaves the typed
 * values alone.
 */
#include "ui/travellers/TravellerEditingView.h"

#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/StoredRecordNotice.h"
#include "ui/app/WholeNumberField.h"
#include "ui/travellers/PackageTextStyles.h"
#include "ui/travellers/TravellerPortraitControl.h"
#include "ui/travellers/TravellerRowSection.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace orv {

namespace {

using Stepper = TravellerForm::Stepper;

// Decoded large enough to fill the square from a picture up to three times as wide as tall.
const QSize kPortraitDecodeSize(3 * 2 * TravellerPortraitControl::kSide, 3 * 2 * TravellerPortraitControl::kSide);

// Gives a copy, so the form does not hold a pointer into the universe's records. No id and an id
// that is no longer found both give nullopt, and the form starts the same way for both.
std::optional<Traveller> stored(const VelmariUniverse& universe, const std::optional<Uuid>& id) {
    if (!id)
        return std::nullopt;
    const Traveller* found = universe.find<Traveller>(*id);
    return found ? std::optional<Traveller>(*found) : std::nullopt;
}

// The picture formats this build of Qt reads, for the open panel.
std::vector<std::string> imageExtensions() {
    std::vector<std::string> extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions.push_back(format.toLower().toStdString());
    return extensions;
}

// Skips equal text because setText would move the cursor and clear the undo history. It emits
// textChanged but not textEdited, so showing a value never runs the handler that writes it back.
void setIfDifferent(QLineEdit* field, const std::string& text) {
    const QString shown = toQString(text);
    if (field->text() == shown)
        return;
    field->setText(shown);
    field->setCursorPosition(0);  // a long text shows its beginning
}

// A widget holding a flow of controls that wraps in a narrow pane.
FlowLayout* flowRow(QWidget*& row, int spacing, int leftInset = 0) {
    // The caller gets the flow as the result and its widget through row. The widget has no parent
    // yet, so the caller must add it to a layout.
    row = new QWidget;
    auto* flow = new FlowLayout(row, spacing, 6);
    flow->setContentsMargins(leftInset, 0, 0, 0);
    return flow;
}

// A column of a field and its hints, the hints dimmed, inset and wrapped to the field's width.
QWidget* withHints(QWidget* field, std::initializer_list<QString> hints) {
    auto* column = new QWidget;
    // Read once here, so the field needs its maximum width before it is passed in; a limit set
    // later would not reach the hints.
    column->setMaximumWidth(field->maximumWidth());
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(field);
    for (const QString& hint : hints) {
        QLabel* caption = makeCaption(hint);
        caption->setContentsMargins(8, 0, 0, 0);
        caption->setWordWrap(true);
        layout->addWidget(caption);
    }
    return column;
}

// The editor's text exactly: toPlainText() would turn the no-break spaces of Markdown's blank
// lines into plain ones.
std::string notesText(const QPlainTextEdit* editor) {
    // The raw text ends paragraphs with U+2029 and marks soft line breaks with U+2028. Both become
    // a newline, so the stored notes hold ordinary line ends.
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

// The notes' frame: a rounded line around the editor, which has no frame of its own.
class NotesFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor stroke = palette().color(QPalette::PlaceholderText);
        stroke.setAlphaF(0.3f);
        p.setPen(QPen(stroke, 1.5));
        // Half of the 1.5 line falls on each side of its path; moving the path in by 0.75 keeps
        // the whole line inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
    }
};

}  // namespace

// Takes the universe that is current now and shares ownership of it. If the manager moves on to
// another one, this page still reads from and saves to the one it was opened with.
TravellerEditingView::TravellerEditingView(AppContext& context, const std::optional<Uuid>& travellerID,
                                           std::function<void(const Traveller&)> onSave,
                                           std::function<void()> onCancel, QWidget* parent)
    : TravellerEditingView(context, context.manager->current(), travellerID, std::move(onSave),
                           std::move(onCancel), parent) {}

// form_ is built from universe_, so universe_ must be declared before it: members are initialised
// in the order of their declaration, whatever the order of this list.
TravellerEditingView::TravellerEditingView(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                                           const std::optional<Uuid>& travellerID,
                                           std::function<void(const Traveller&)> onSave,
                                           std::function<void()> onCancel, QWidget* parent)
    : FormPage(parent),
      context_(context),
      universe_(std::move(universe)),
      form_(universe_, TravellerPortraits::in(context.paths), stored(*universe_, travellerID), std::move(onSave),
            std::move(onCancel)) {
    setObjectName(QStringLiteral("travellerEditor"));
    // With the bar always there, the page keeps its width when the NPC row appears or a list
    // grows, so the flows do not wrap anew just because a bar came or went.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column()->setContentsMargins(16, 16, 16, 16 + 40);
    title_ = addTitle();
    notice_ = new StoredRecordNotice;
    column()->addWidget(notice_);
    connect(notice_->reloadButton(), &QPushButton::clicked, this, &TravellerEditingView::reload);

    buildIdentity();
    buildCharacteristics();
    buildLists();
    buildFinancesAndTraining();
    buildNotes();

    if (form_.hasCancel()) {
        cancel_ = new QPushButton(tr("Cancel"));
        connect(cancel_, &QPushButton::clicked, this, [this] { form_.cancel(); });
        finishWithSaveButton({cancel_});
    } else {
        finishWithSaveButton();
    }
    connect(saveButton(), &QPushButton::clicked, this, &TravellerEditingView::save);

    // Only a change that can concern the edited record matters. A new Traveller has no stored
    // record to compare with, and isEditing() must be checked before editingTraveller() is
    // dereferenced. A change of the whole list names no single record, so it counts as touching
    // this one.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        const RecordChanges& travellers = change.records(UniverseField::travellers);
        if (travellers.empty() || !form_.isEditing())
            return;
        if (travellers.wholeList || travellers.touches(form_.editingTraveller()->id))
            showNotice();
    });
    // The build methods leave the controls without values, and display goes through all the
    // steppers, sections, the NPC row and the notes, so it can run only after every one of them is
    // built.
    display();
}

TravellerEditingView::~TravellerEditingView() = default;

// --- building ---

QLineEdit* TravellerEditingView::addTextField(const QString& title, std::string& value, int maximumWidth) {
    // Binds the field to value in both directions: typing writes to it, and the binding shows it
    // again. The reference is kept by both functions, so value must outlive the field. The title
    // is also the key that textField looks up, so no two controls should share one.
    auto* field = new QLineEdit;
    field->setPlaceholderText(title);
    field->setAccessibleName(title);
    field->setToolTip(title);
    if (maximumWidth > 0)
        field->setMaximumWidth(maximumWidth);
    // At least 100 wide, but never above the field's own limit: a limit of 300 or none gives 100,
    // a limit of 60 gives 60.
    field->setMinimumWidth(std::min(maximumWidth > 0 ? maximumWidth : 100, 100));
    connect(field, &QLineEdit::textEdited, this, [this, &value](const QString& text) {
        value = text.toStdString();
        showSaveButton();
    });
    bindings_.push_back({field, title, [field, &value] { setIfDifferent(field, value); }});
    return field;
}

QCheckBox* TravellerEditingView::addSwitch(const QString& title, bool& value) {
    auto* box = new QCheckBox(title);
    // toggled is emitted for changes made in code too, which is why the binding below blocks
    // signals while it shows the value. The handler serves every switch and sets the NPC row from
    // the form, so switching another one leaves the row as it was. The row does not exist yet
    // while the switches are being built, hence the check.
    connect(box, &QCheckBox::toggled, this, [this, &value](bool on) {
        value = on;
        if (npcRow_)
            npcRow_->setVisible(form_.fields.npc);
    });
    bindings_.push_back({box, title, [box, &value] {
                             const QSignalBlocker blocker(box);
                             box->setChecked(value);
                         }});
    return box;
}

WholeNumberField* TravellerEditingView::addNumberField(const QString& title, std::int64_t& value, int width) {
    auto* field = new WholeNumberField;
    field->setAccessibleName(title);
    field->setToolTip(title);
    field->setFixedWidth(width);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Writes only what the field reports through valueEdited; save() calls commit() on each number
    // field first, so a number still being typed is not left out.
    connect(field, &WholeNumberField::valueEdited, this, [&value](qint64 typed) { value = typed; });
    bindings_.push_back({field, title, [field, &value] { field->setValue(value); }});
    return field;
}

QWidget* TravellerEditingView::addStepper(Stepper which, bool large) {
    // The enum value is the index into steppers_ and stepperLabels_. display reads an entry for
    // each stepper it lists, so a stepper added to that list must also be built here through one
    // of the build methods.
    const auto index = static_cast<std::size_t>(which);
    auto* item = new QWidget;
    auto* layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QLabel* label = large ? packageText::label(QString(), packageText::Style::title2) : new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* stepper = new NumberStepper(TravellerForm::bounds(which));
    // The label already shows the number, as in "EDU: 15", so the stepper hides its own. Its
    // accessible name is the part before the colon, here "EDU".
    stepper->setNumberHidden(true);
    stepper->setAccessibleName(toQString(form_.stepperLabel(which)).section(QLatin1Char(':'), 0, 0));
    label->setBuddy(stepper);
    layout->addWidget(label, 1);
    layout->addWidget(stepper);
    // The form takes the value first, because the label's text is then made from what the form
    // holds.
    connect(stepper, &NumberStepper::valueEdited, this, [this, which, label](qint64 value) {
        form_.setValue(which, value);
        label->setText(toQString(form_.stepperLabel(which)));
    });
    steppers_[index] = stepper;
    stepperLabels_[index] = label;
    if (large) {  // the characteristics stand in columns of one width
        // Sample text, used only to measure a width of at least 90 that suits a two-digit value;
        // display() puts the real label in its place.
        label->setText(QStringLiteral("EDU: 15"));
        item->setFixedWidth(std::max(90, item->sizeHint().width()));
    }
    return item;
}

void TravellerEditingView::buildIdentity() {
    addHeading(tr("Identity"));
    auto* identity = new QWidget;
    auto* row = new QHBoxLayout(identity);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    portrait_ = new TravellerPortraitControl;
    connect(portrait_, &TravellerPortraitControl::chooseRequested, this, &TravellerEditingView::choosePicture);
    connect(portrait_, &TravellerPortraitControl::removeRequested, this, &TravellerEditingView::removePicture);
    row->addWidget(portrait_, 0, Qt::AlignTop);

    auto* fields = new QWidget;
    auto* stack = new QVBoxLayout(fields);
    stack->setContentsMargins(0, 0, 0, 0);
    Traveller& f = form_.fields;
    // Pointers to the form's members travel through the tuples, so each field is bound to the
    // member itself and not to a copy of its text.
    for (auto [first, firstValue, second, secondValue] :
         {std::tuple{tr("Name"), &f.name, tr("Title"), &f.title},
          std::tuple{tr("Species"), &f.species, tr("Gender"), &f.gender}}) {
        auto* pair = new QHBoxLayout;
        QLineEdit* left = addTextField(first, *firstValue, 300);
        // The first field built is the name. showEvent and save put the keyboard in it.
        if (!name_)
            name_ = left;
        pair->addWidget(left, 1);
        pair->addWidget(addTextField(second, *secondValue, 300), 1);
        pair->addStretch(0);
        stack->addLayout(pair);
    }
    QWidget* ranks = nullptr;
    FlowLayout* ranksFlow = flowRow(ranks, 20);
    ranksFlow->addWidget(addStepper(Stepper::age, false));
    ranksFlow->addWidget(addSwitch(tr("TAS Membership"), f.tasMembership));
    ranksFlow->addWidget(addStepper(Stepper::navalRank, false));
    ranksFlow->addWidget(addStepper(Stepper::scoutRank, false));
    stack->addWidget(ranks);
    stack->addWidget(addSwitch(tr("NPC"), f.npc), 0, Qt::AlignLeft);

    // Sets npcRow_ itself through the reference parameter. From here on the switches can show and
    // hide the row; its first state comes from display().
    FlowLayout* npc = flowRow(npcRow_, 12);
    auto* salary = new QWidget;
    auto* salaryLayout = new QHBoxLayout(salary);
    salaryLayout->setContentsMargins(0, 0, 0, 0);
    auto* salaryLabel = new QLabel(tr("Salary"));
    WholeNumberField* salaryField = addNumberField(tr("Salary"), f.salary, 60);
    salaryField->setPlaceholderText(tr("Salary"));
    salaryLabel->setBuddy(salaryField);
    salaryLayout->addWidget(salaryLabel);
    salaryLayout->addWidget(salaryField);
    npc->addWidget(salary);
    QLineEdit* location = addTextField(tr("Location (system)"), f.location, 215);
    // Must follow addTextField, which sets a minimum of 100; this raises it so the field stays
    // readable when the row is narrow.
    location->setMinimumWidth(160);
    npc->addWidget(withHints(location, {tr("NPC location.")}));
    QLineEdit* adventure = addTextField(tr("Adventure"), f.adventure, 240);
    adventure->setMinimumWidth(180);
    npc->addWidget(withHints(adventure, {tr("Adventure in which the NPC appears."),
                                         tr("Enter 'Crew member' to set NPC as part of the crew.")}));
    stack->addWidget(npcRow_);
    row->addWidget(fields, 1);
    column()->addWidget(identity);
}

void TravellerEditingView::buildCharacteristics() {
    addHeading(tr("Characteristics"));
    // Two rows of three and four. With items of one width and the same inset of 100 the columns
    // line up, as long as the pane is wide enough not to wrap them.
    for (const auto& line : {std::vector<Stepper>{Stepper::str, Stepper::dex, Stepper::end},
                             std::vector<Stepper>{Stepper::int_, Stepper::edu, Stepper::soc, Stepper::psi}}) {
        QWidget* row = nullptr;
        FlowLayout* flow = flowRow(row, 24, 100);
        for (Stepper which : line)
            flow->addWidget(addStepper(which, true));
        column()->addWidget(row);
    }
}

void TravellerEditingView::buildLists() {
    for (TravellerForm::List list : TravellerForm::kLists) {
        // A reference to the form's own row editor, so the section is built on the rows that the
        // form holds. The list's enum value is the index into sections_.
        TravellerRowEditor& editor = form_.rows(list);
        addHeading(toQString(std::string(editor.heading())));
        auto* section = new TravellerRowSection(editor);
        sections_[static_cast<std::size_t>(list)] = section;
        column()->addWidget(section);
    }
}

void TravellerEditingView::buildFinancesAndTraining() {
    addHeading(tr("Finances"));
    Traveller& f = form_.fields;
    const std::pair<QString, std::int64_t*> lines[2][3] = {
        {{tr("Cash"), &f.cash}, {tr("Bank"), &f.bank}, {tr("Debt"), &f.debt}},
        {{tr("Pension"), &f.pension}, {tr("Monthly Payment"), &f.monthlyPayment},
         {tr("Living Expenses"), &f.livingExpenses}}};
    // One label width for both rows, taken from the widest of the six translated titles, so the
    // fields stand under each other in any language. The labels made here serve only for
    // measuring.
    int labelWidth = 0;
    for (const auto& line : lines)
        for (const auto& [title, value] : line)
            labelWidth = std::max(labelWidth, QLabel(title).sizeHint().width());
    for (const auto& line : lines) {
        QWidget* row = nullptr;
        FlowLayout* flow = flowRow(row, 30);
        for (const auto& [title, value] : line) {
            auto* item = new QWidget;
            auto* layout = new QHBoxLayout(item);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* label = new QLabel(title);
            label->setFixedWidth(labelWidth);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            WholeNumberField* field = addNumberField(title, *value, 90);
            label->setBuddy(field);
            layout->addWidget(label);
            layout->addWidget(field);
            flow->addWidget(item);
        }
        column()->addWidget(row);
    }

    addHeading(tr("Training"));
    QWidget* row = nullptr;
    FlowLayout* flow = flowRow(row, 20);
    QLineEdit* skill = addTextField(tr("Skill in training"), f.training.name, 380);
    skill->setMinimumWidth(220);
    flow->addWidget(skill);
    flow->addWidget(addStepper(Stepper::weeks, false));
    flow->addWidget(addStepper(Stepper::studyPeriod, false));
    column()->addWidget(row);
}

void TravellerEditingView::buildNotes() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(tr("Notes"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    row->addWidget(heading);
    row->addStretch(1);
    for (AssociateRelationship relationship : kAssociateRelationships) {
        auto* button = new QPushButton(tr("Add %1").arg(toQString(std::string(title(relationship)))));
        // The form appends to its own notes, which hold everything typed so far because each
        // textChanged copies the editor into them. The editor then shows the result with its
        // signals blocked, since the form already has that text. Moving the cursor to the end
        // brings the added lines into view.
        connect(button, &QPushButton::clicked, this, [this, relationship] {
            form_.appendAssociates(relationship);
            const QSignalBlocker blocker(notes_);
            notes_->setPlainText(toQString(form_.fields.notes));
            notes_->moveCursor(QTextCursor::End);
            notes_->ensureCursorVisible();
        });
        associates_[static_cast<std::size_t>(relationship)] = button;
        row->addWidget(button);
    }
    column()->addSpacing(5);
    column()->addWidget(header);

    auto* frame = new NotesFrame;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 8, 4, 8);
    notes_ = new QPlainTextEdit;
    notes_->setAccessibleName(tr("Notes"));
    notes_->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control, so the keyboard can leave the notes; a tab character
    // cannot be typed in them.
    notes_->setTabChangesFocus(true);
    notes_->viewport()->setAutoFillBackground(false);
    notes_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    layout->addWidget(notes_);
    // 120 high, and taller where the pane has the room.
    frame->setMinimumHeight(120);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Fires for typing and for text set in code alike, so code that shows the form's notes in the
    // editor blocks signals first.
    connect(notes_, &QPlainTextEdit::textChanged, this,
            [this] { form_.fields.notes = notesText(notes_); });
    column()->addWidget(frame, 1);
}

// --- showing the form ---

void TravellerEditingView::display() {
    title_->setText(toQString(form_.title()));
    // Showing a value does not count as an edit: text fields listen only to textEdited, and the
    // switches are blocked while they are set.
    for (const Binding& binding : bindings_)
        binding.show();
    for (Stepper which : {Stepper::age, Stepper::navalRank, Stepper::scoutRank, Stepper::str, Stepper::dex,
                          Stepper::end, Stepper::int_, Stepper::edu, Stepper::soc, Stepper::psi, Stepper::weeks,
                          Stepper::studyPeriod}) {
        const auto index = static_cast<std::size_t>(which);
        steppers_[index]->setValue(form_.value(which));
        stepperLabels_[index]->setText(toQString(form_.stepperLabel(which)));
    }
    // Needed here because the blocked switch does not run the handler that shows or hides the row.
    npcRow_->setVisible(form_.fields.npc);
    for (TravellerRowSection* section : sections_)
        section->display();
    // setPlainText would reset the cursor and the undo history, so equal notes are left alone. The
    // comparison uses notesText, the same conversion that fills the form, so line separators do
    // not make equal notes look different.
    if (notesText(notes_) != form_.fields.notes) {
        const QSignalBlocker blocker(notes_);
        notes_->setPlainText(toQString(form_.fields.notes));
    }
    showPortrait();
    showNotice();
    showSaveButton();
}

void TravellerEditingView::showSaveButton() {
    FormPage::showSaveButton(form_);
}

void TravellerEditingView::showPortrait() {
    // Comes before the early return, so the remove control follows the form even when the
    // picture's name is the same.
    portrait_->setRemovable(form_.hasPicture());
    const std::string& name = form_.fields.pictureName;
    // pictureShown_ tells "nothing shown yet" from "shown with an empty name". A new Traveller
    // without a picture has an empty name, equal to the initial shownPicture_, and must still get
    // through once to set the empty image.
    if (pictureShown_ && name == shownPicture_)
        return;
    pictureShown_ = true;
    shownPicture_ = name;
    // A load still running for the former picture could finish later and replace this one.
    portraitTask_.cancel();
    const auto file = form_.portraitFile();
    if (!file || !context_.images) {
        portrait_->setImage(QImage());
        return;
    }
    // The work holds the loader and a copy of the path, not this view; only the second function
    // touches the portrait control.
    ImageLoader* images = context_.images;
    if (!context_.tasks) {
        portrait_->setImage(images->load(*file, kPortraitDecodeSize).image);
        return;
    }
    portraitTask_ = context_.tasks->run(
        [images, file = *file](const CancelToken&) { return images->load(file, kPortraitDecodeSize).image; },
        [this](QImage image) { portrait_->setImage(image); });
}

void TravellerEditingView::showNotice() {
    // The form compares itself with the universe as it is now, so this can be called after any
    // change and also clears a notice that no longer applies.
    const TravellerForm::StoredRecord state = form_.storedRecord(*universe_);
    notice_->tell(TravellerForm::storedRecordNotice(state), state == TravellerForm::StoredRecord::changedElsewhere);
}

void TravellerEditingView::showEvent(QShowEvent* event) {
    FormPage::showEvent(event);
    // Show events come again when the page is hidden and shown once more. The name takes the
    // keyboard only the first time, so later the focus stays where the user left it.
    if (!focused_) {
        focused_ = true;
        name_->setFocus(Qt::OtherFocusReason);
    }
}

// --- actions ---

void TravellerEditingView::save() {
    // Number fields may hold typed text that has not reached the form yet, so they are committed
    // before the form is saved. bindings_ mixes kinds of controls; the cast gives null for text
    // fields and switches, which are skipped.
    for (const Binding& binding : bindings_)
        if (auto* number = qobject_cast<WholeNumberField*>(binding.control))
            number->commit();
    // When saving is not allowed the page stays as it is, with the user's input. Otherwise the
    // form may have been cleared or changed by the save, so all controls are shown again.
    const Saved saved = saveForm(form_, *universe_);
    if (saved == Saved::notAllowed)
        return;
    display();
    // A cleared form waits for the next Traveller; keep the keyboard in it.
    if (saved == Saved::cleared && !form_.canSave()) {
        name_->setFocus();
        ensureWidgetVisible(name_);
    }
}

void TravellerEditingView::choosePicture() {
    // Without dialogs there is nothing to ask with and the form is not touched. The portrait is
    // shown again only when the form reports that it took a picture.
    if (context_.dialogs && form_.choosePicture(*context_.dialogs, imageExtensions()))
        showPortrait();
}

void TravellerEditingView::removePicture() {
    form_.removePicture();
    showPortrait();
}

void TravellerEditingView::reload() {
    // The controls are refilled only if the form took the stored record in. The notice is updated
    // either way, so a failed reload still tells the record's present state.
    if (form_.reload(*universe_))
        display();
    showNotice();
}

// --- what tests and hosts look at ---

const TravellerEditingView::Binding* TravellerEditingView::bindingNamed(const QString& title) const {
    // Compares with the translated title, exactly and with case, and gives the first match. The
    // pointer leads into bindings_ and holds only while no entry is added, which is the case once
    // the page is built.
    const auto found = std::find_if(bindings_.begin(), bindings_.end(),
                                    [&title](const Binding& binding) { return binding.title == title; });
    return found == bindings_.end() ? nullptr : &*found;
}

QLineEdit* TravellerEditingView::textField(const QString& title) const {
    const Binding* binding = bindingNamed(title);
    // Null both for an unknown title and for a control of another kind: asking for the switch
    // "NPC" as a text field finds its binding, but the cast fails.
    return binding ? qobject_cast<QLineEdit*>(binding->control) : nullptr;
}

QCheckBox* TravellerEditingView::switchNamed(const QString& title) const {
    const Binding* binding = bindingNamed(title);
    return binding ? qobject_cast<QCheckBox*>(binding->control) : nullptr;
}

WholeNumberField* TravellerEditingView::numberField(const QString& title) const {
    const Binding* binding = bindingNamed(title);
    return binding ? qobject_cast<WholeNumberField*>(binding->control) : nullptr;
}

NumberStepper* TravellerEditingView::stepper(Stepper which) const {
    // Indexed by the enum value, as addStepper stored it, with no range check.
    return steppers_[static_cast<std::size_t>(which)];
}

QLabel* TravellerEditingView::stepperLabel(Stepper which) const {
    return stepperLabels_[static_cast<std::size_t>(which)];
}

QPushButton* TravellerEditingView::associateButton(AssociateRelationship relationship) const {
    return associates_[static_cast<std::size_t>(relationship)];
}

}  // namespace orv
