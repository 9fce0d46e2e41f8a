#pragma once
// The sheet in which a ship design gets its name and details before it is saved: a window-modal
// dialog over the designer, laid out from the form model (SaveShipForm), which holds every rule.
// Save hands the record to the caller's action and closes; Cancel (or Esc) closes and reports
// nothing. Return saves while Save is enabled.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include "core/ships/SaveShipForm.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orv {

class SaveShipSheet : public QDialog {
    Q_OBJECT
public:
    using OnSave = std::function<void(const SavedShipDesign& record)>;

    // `textFieldWidth` is the base of every field's width (the designer passes 300).
    SaveShipSheet(SaveShipForm form, double textFieldWidth, OnSave onSave, QWidget* parent = nullptr);

    QLineEdit* configurationField() const { return configuration_; }
    QLineEdit* typeField() const { return type_; }
    QLineEdit* shipNameField() const { return shipName_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void takeTexts();
    void save();

    SaveShipForm form_;
    OnSave onSave_;
    QLineEdit* configuration_;
    QLineEdit* type_;
    QLineEdit* shipName_;
    QPlainTextEdit* description_;
    QPushButton* save_;
    QPushButton* cancel_;
};

}  // namespace orv
