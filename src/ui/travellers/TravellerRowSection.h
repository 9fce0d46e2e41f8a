#pragma once
// One list of the Traveller form (skills, weapons, armour, equipment, augments, resources): the
// empty text or the rows, then the row editor with its fields, "Add"/"Update" and, while a row
// is edited, "Cancel". Lays out the list's TravellerRowEditor and forwards input to it; the
// six sections are this one widget over their six tables.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <cstddef>
#include <vector>

class QLabel;
class QPushButton;

namespace orv {

class TravellerFormRowList;
class TravellerRowEditor;

class TravellerRowSection : public QWidget {
    Q_OBJECT
public:
    explicit TravellerRowSection(TravellerRowEditor& editor, QWidget* parent = nullptr);

    // Shows the editor's rows and fields again (after a change of the form from outside).
    void display();
    // Takes what was typed into the number fields and not yet committed.
    void commitNumbers();

    TravellerFormRowList* list() const { return list_; }
    QLabel* emptyText() const { return empty_; }
    // The control of the editor's field at that place (a QLineEdit, WholeNumberField or
    // NumberStepper), and a stepper's label ("Rank: 2").
    QWidget* field(std::size_t index) const { return fields_.at(index); }
    std::size_t fieldCount() const { return fields_.size(); }
    QLabel* stepperLabel() const { return stepperLabel_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

    // What the row list and its menu ask.
    void editRow(int row, bool byKeyboard = false);
    void deleteRow(int row);

private:
    void showEditor();
    void showButtons();
    void save();
    void cancel();

    TravellerRowEditor& editor_;
    QLabel* empty_;
    TravellerFormRowList* list_;
    std::vector<QWidget*> fields_;
    QLabel* stepperLabel_ = nullptr;
    QPushButton* save_;
    QPushButton* cancel_;
};

}  // namespace orv
