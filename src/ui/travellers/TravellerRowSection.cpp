/*
 * Binds one input control to each field of a TravellerRowEditor and keeps the two in step. Typing
 * goes straight from a control into the editor; editing, deleting, saving and cancelling change
 * the editor first and then show its state again through display() or showEditor(). fields_ runs
 * parallel to the editor's fields(), so one index reaches both a control and its field, and the
 * static_casts rely on the kind found at that index. Number fields can hold typing the editor has
 * not received, so commitNumbers() comes before a save.
 */
#include "ui/travellers/TravellerRowSection.h"

#include "core/travellers/editing/TravellerRowEditor.h"
#include "ui/app/FormPage.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/WholeNumberField.h"
#include "ui/travellers/TravellerFormRowList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

using Kind = TravellerRowEditor::Field::Kind;

// Leaves an equal text alone because setText() would move the cursor and clear the undo history
// even when nothing changed.
void setIfDifferent(QLineEdit* field, const std::string& text) {
    const QString shown = toQString(text);
    if (field->text() == shown)
        return;
    field->setText(shown);
    field->setCursorPosition(0);  // a long text shows its beginning
}

}  // namespace

TravellerRowSection::TravellerRowSection(TravellerRowEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    empty_ = makeCaption(toQString(std::string(editor.emptyText())));
    column->addWidget(empty_);
    list_ = new TravellerFormRowList(editor, this);
    column->addWidget(list_);
    connect(list_, &TravellerFormRowList::editRequested, this, &TravellerRowSection::editRow);
    connect(list_, &TravellerFormRowList::deleteRequested, this, &TravellerRowSection::deleteRow);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    const auto& fields = editor.fields();
    // Each pass appends exactly one control to fields_, in field order. A new kind has to do the
    // same, or every later index would point to the wrong control. The handlers capture f by
    // value, since they run long after the loop.
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const TravellerRowEditor::Field& entry = fields[f];
        const QString title = toQString(entry.title);
        switch (entry.kind) {
            case Kind::text: {
                auto* text = new QLineEdit;
                text->setPlaceholderText(title);
                text->setAccessibleName(title);
                // A positive width is fixed and gets stretch 0 below. With width 0 the field is at
                // least 90 wide and takes stretch 1, sharing the room the fixed controls leave.
                if (entry.width > 0)
                    text->setFixedWidth(entry.width);
                else
                    text->setMinimumWidth(90);
                // textEdited fires for the user's typing but not for setText(), so showEditor()
                // can fill the field without writing back into the editor.
                connect(text, &QLineEdit::textEdited, this, [this, f](const QString& typed) {
                    editor_.setText(f, typed.toStdString());
                    showButtons();
                });
                row->addWidget(text, entry.width > 0 ? 0 : 1);
                fields_.push_back(text);
                break;
            }
            case Kind::wholeNumber: {
                auto* number = new WholeNumberField;
                number->setPlaceholderText(title);
                number->setAccessibleName(title);
                number->setToolTip(title);
                number->setFixedWidth(entry.width);
                number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                connect(number, &WholeNumberField::valueEdited, this,
                        [this, f](qint64 value) { editor_.setNumber(f, value); });
                row->addWidget(number);
                fields_.push_back(number);
                break;
            }
            case Kind::stepper: {
                // There is a single label pointer, so the label updates assume an editor with at
                // most one stepper field.
                stepperLabel_ = new QLabel;
                auto* stepper = new NumberStepper(entry.bounds);
                stepper->setNumberHidden(true);
                stepper->setAccessibleName(title);
                stepperLabel_->setBuddy(stepper);
                connect(stepper, &NumberStepper::valueEdited, this, [this, f](qint64 value) {
                    // The number is stored first because the label's text is then asked from the
                    // editor.
                    editor_.setNumber(f, value);
                    stepperLabel_->setText(toQString(editor_.stepperLabel(f)));
                });
                row->addWidget(stepperLabel_);
                row->addWidget(stepper);
                fields_.push_back(stepper);
                break;
            }
        }
    }
    save_ = new QPushButton;
    save_->setAccessibleDescription(toQString(std::string(editor.heading())));
    connect(save_, &QPushButton::clicked, this, &TravellerRowSection::save);
    row->addWidget(save_);
    cancel_ = new QPushButton(tr("Cancel"));
    connect(cancel_, &QPushButton::clicked, this, &TravellerRowSection::cancel);
    row->addWidget(cancel_);
    column->addLayout(row);
    // Comes last because it reaches the list, every control in fields_ and both buttons. Save has
    // no text until this call.
    display();
}

void TravellerRowSection::display() {
    list_->refresh();
    // The list and the empty text are shown in turn, so exactly one of them takes up room.
    list_->setVisible(!editor_.empty());
    empty_->setVisible(editor_.empty());
    showEditor();
}

// Copies the editor's values into the controls, the opposite direction to the handlers set up in
// the constructor. The buttons follow at the end, as their state depends on the same editor.
void TravellerRowSection::showEditor() {
    const auto& fields = editor_.fields();
    for (std::size_t f = 0; f < fields.size(); ++f) {
        switch (fields[f].kind) {
            case Kind::text:
                setIfDifferent(static_cast<QLineEdit*>(fields_[f]), editor_.text(f));
                break;
            case Kind::wholeNumber:
                static_cast<WholeNumberField*>(fields_[f])->setValue(editor_.number(f));
                break;
            case Kind::stepper:
                static_cast<NumberStepper*>(fields_[f])->setValue(editor_.number(f));
                stepperLabel_->setText(toQString(editor_.stepperLabel(f)));
                break;
        }
    }
    showButtons();
}

void TravellerRowSection::showButtons() {
    save_->setText(toQString(editor_.saveTitle()));
    save_->setEnabled(editor_.canSave());
    cancel_->setVisible(editor_.isEditing());
}

// Only whole number fields need this: text fields and steppers pass each change on as it happens.
void TravellerRowSection::commitNumbers() {
    const auto& fields = editor_.fields();
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (fields[f].kind == Kind::wholeNumber)
            static_cast<WholeNumberField*>(fields_[f])->commit();
}

void TravellerRowSection::editRow(int row, bool byKeyboard) {
    // Accepts 0 to size() - 1; a row outside that range is ignored, and with it the unchecked use
    // as an index.
    if (row < 0 || static_cast<std::size_t>(row) >= editor_.size())
        return;
    // The row number is turned into an id here, so the editor does not depend on positions in the
    // list.
    editor_.startEditing(editor_.row(static_cast<std::size_t>(row)).id);
    list_->refresh();
    // display() is not needed: starting an edit neither adds nor removes a row, so the list and
    // the empty text keep their visibility.
    showEditor();
    if (byKeyboard)
        fields_.front()->setFocus(Qt::TabFocusReason);  // the keyboard goes on to the values
}

void TravellerRowSection::deleteRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= editor_.size())
        return;
    // Read before the removal, because display() hides the list once it is empty and a hidden
    // widget loses the focus.
    const bool listHadFocus = list_->hasFocus();
    editor_.remove(editor_.row(static_cast<std::size_t>(row)).id);
    display();
    if (listHadFocus && editor_.empty())
        fields_.front()->setFocus(Qt::OtherFocusReason);  // the list went with its last row
}

void TravellerRowSection::save() {
    // Numbers still being typed must reach the editor before canSave() judges it. The check is
    // repeated here because the commit can change the answer the button was last enabled with.
    commitNumbers();
    if (!editor_.canSave())
        return;
    // Asked before display(), which may disable Save and so take the focus from it.
    const bool pressed = save_->hasFocus();
    editor_.save();
    display();
    if (pressed)
        fields_.front()->setFocus(Qt::OtherFocusReason);  // ready for the next item
}

void TravellerRowSection::cancel() {
    // Read first for the same reason as in save(): showButtons() hides Cancel when no row is being
    // edited.
    const bool pressed = cancel_->hasFocus();
    editor_.reset();
    display();
    if (pressed)
        fields_.front()->setFocus(Qt::OtherFocusReason);  // Cancel is gone
}

}  // namespace orv
