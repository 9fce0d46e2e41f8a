#pragma once
// The sheet in which the referee changes a campaign's name, description and universe: a
// window-modal dialog laid out from its form (EditCampaignForm), which holds every rule and the
// campaign's id. Save writes the drafts into the campaign and closes, after which its universe
// opens; Cancel (or Escape) closes and changes nothing. Return saves while Save is enabled.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include "core/campaign/sheets/EditCampaignForm.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orv {

struct AppContext;
class FieldMessageLabel;
class UniversePickerBox;

class EditCampaignSheet : public QDialog {
    Q_OBJECT
public:
    EditCampaignSheet(AppContext& context, const Uuid& campaignID, QWidget* parent = nullptr);

    const EditCampaignForm& form() const { return form_; }
    QLineEdit* nameField() const { return name_; }
    QLabel* codeText() const { return code_; }
    UniversePickerBox* universePicker() const { return universe_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    FieldMessageLabel* nameMessage() const { return nameMessage_; }
    FieldMessageLabel* failureMessage() const { return failure_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void refresh();
    void save();

    EditCampaignForm form_;
    QLineEdit* name_;
    QLabel* code_;
    UniversePickerBox* universe_;
    QPlainTextEdit* description_;
    FieldMessageLabel* nameMessage_;
    FieldMessageLabel* failure_;
    QPushButton* save_;
    QPushButton* cancel_;
};

// Opens the sheet for the campaign `campaignID` window-modal over `parent`; it deletes itself
// once closed.
EditCampaignSheet* openEditCampaignSheet(AppContext& context, const Uuid& campaignID, QWidget* parent);

}  // namespace orv
