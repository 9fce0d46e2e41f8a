#pragma once
// The page an editor form stands on: one column of controls from the top leading corner, on the
// "sidebarBackground" colour, scrolling when the pane is smaller than the form. Headings have a
// little space above them, as the forms of every record editor do. A record editor ends with
// the save button and the line that says why a save could not be written; the form model's
// rules (canSave, saveTitle, save, saveMessage) drive both.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QScrollArea>

#include <initializer_list>
#include <string>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orv {

class SaveMessageLabel;
class VelmariUniverse;

class FormPage : public QScrollArea {
    Q_OBJECT
public:
    explicit FormPage(QWidget* parent = nullptr);

    // The large title naming the mode ("Region Creation", "Edit Region").
    QLabel* addTitle();
    // A section heading with 5 points of space above it.
    QLabel* addHeading(const QString& text);
    // A dimmed caption line.
    QLabel* addCaption(const QString& text = QString());
    void addWidget(QWidget* widget, int spaceAbove = 0);
    // A row of controls, `spacing` apart, followed by a stretch.
    QHBoxLayout* addRow(std::initializer_list<QWidget*> widgets, int spacing = 20, int spaceAbove = 0);
    // What is left of the height.
    void finish();
    // The save button (the default button) with `beside` at its right (a "Cancel"), the line
    // under it, then finish().
    void finishWithSaveButton(std::initializer_list<QWidget*> beside = {});

    QVBoxLayout* column() const { return column_; }
    // Null until finishWithSaveButton().
    QPushButton* saveButton() const { return saveButton_; }
    SaveMessageLabel* saveMessage() const { return saveMessage_; }

protected:
    // What the save button did: nothing (the form may not be saved yet); kept the form's values
    // (a change saved, or a write that failed); or cleared the form for the next record after
    // writing a new one, when the editor puts the keyboard back in its first field. A write still
    // to land counts as written until it lands; a failure then shows under the button.
    enum class Saved { notAllowed, kept, cleared };

    template <class Form>
    Saved saveForm(Form& form, VelmariUniverse& universe) {
        if (!form.canSave())
            return Saved::notAllowed;
        const bool creating = !form.isEditing();
        const bool written = form.save(universe).ok();
        showSaveMessage(form.saveMessage());
        // A write on a worker lands later: the line under the button takes its result then.
        form.saveRule().whenWritten([this, &form] { showSaveMessage(form.saveMessage()); });
        return written && creating ? Saved::cleared : Saved::kept;
    }
    // The button's title and whether it may be pressed.
    template <class Form>
    void showSaveButton(const Form& form) {
        showSaveButton(form.saveTitle(), form.canSave());
    }

private:
    void showSaveButton(const std::string& title, bool enabled);
    void showSaveMessage(const std::string& message);

    QVBoxLayout* column_;
    QPushButton* saveButton_ = nullptr;
    SaveMessageLabel* saveMessage_ = nullptr;
};

// A dimmed label in the caption font.
QLabel* makeCaption(const QString& text = QString());

}  // namespace orv
