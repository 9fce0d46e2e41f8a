#pragma once
// The sheet that adds a person to the selected campaign's roster: a window-modal dialog laid out
// from its form (NewPlayerForm), which holds every rule. Add appends the entry (making the new
// Traveller first when one is asked for) and closes; Cancel (or Escape) closes and changes
// nothing. Return adds while Add is enabled.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include "core/campaign/sheets/NewPlayerForm.h"
#include "core/util/Signal.h"

class QLineEdit;
class QPushButton;

namespace orv {

struct AppContext;
class ElidingComboBox;
class FieldMessageLabel;

class NewPlayerSheet : public QDialog {
    Q_OBJECT
public:
    NewPlayerSheet(AppContext& context, QWidget* parent = nullptr);

    const NewPlayerForm& form() const { return form_; }
    QLineEdit* playerNameField() const { return playerName_; }
    FieldMessageLabel* nameMessage() const { return nameMessage_; }
    ElidingComboBox* travellerPicker() const { return picker_; }
    QLineEdit* newTravellerField() const { return newTraveller_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* cancelButton() const { return cancel_; }

    // The picker's entry for a choice; -1 when it offers none such.
    int pickerRow(const TravellerChoice& choice) const;

private:
    void fillPicker();
    void picked(int row);
    void refresh();
    void add();

    NewPlayerForm form_;
    QLineEdit* playerName_;
    FieldMessageLabel* nameMessage_;
    ElidingComboBox* picker_;
    QLineEdit* newTraveller_;
    QPushButton* add_;
    QPushButton* cancel_;
    ScopedConnection universeConnection_;
};

// Opens the sheet window-modal over `parent`, its fields empty; it deletes itself once closed.
NewPlayerSheet* openNewPlayerSheet(AppContext& context, QWidget* parent);

}  // namespace orv
