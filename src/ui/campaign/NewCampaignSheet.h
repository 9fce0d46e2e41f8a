#pragma once
// The sheet in which the referee starts a campaign: a window-modal dialog laid out from its form
// (NewCampaignForm), which holds every rule. Create adds and selects the campaign and closes the
// sheet, after which the campaign's universe opens; Cancel (or Escape) closes it and changes
// nothing. Return creates while Create is enabled.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include "core/campaign/sheets/NewCampaignForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orv {

struct AppContext;
class FieldMessageLabel;
class UniversePickerBox;

class NewCampaignSheet : public QDialog {
    Q_OBJECT
public:
    NewCampaignSheet(AppContext& context, QWidget* parent = nullptr);

    const NewCampaignForm& form() const { return form_; }
    QLineEdit* nameField() const { return name_; }
    QLineEdit* codeField() const { return code_; }
    UniversePickerBox* universePicker() const { return universe_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    FieldMessageLabel* nameMessage() const { return nameMessage_; }
    FieldMessageLabel* codeMessage() const { return codeMessage_; }
    FieldMessageLabel* failureMessage() const { return failure_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void codeEdited(const QString& text);
    void refresh();
    void create();

    NewCampaignForm form_;
    QLineEdit* name_;
    QLineEdit* code_;
    UniversePickerBox* universe_;
    QPlainTextEdit* description_;
    FieldMessageLabel* nameMessage_;
    FieldMessageLabel* codeMessage_;
    FieldMessageLabel* failure_;
    QPushButton* create_;
    QPushButton* cancel_;
};

// Opens the sheet window-modal over `parent`; it deletes itself once closed.
NewCampaignSheet* openNewCampaignSheet(AppContext& context, QWidget* parent);

}  // namespace orv
