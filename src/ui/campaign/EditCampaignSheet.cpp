/*
 * Builds the campaign editing dialog around its form and keeps the two in step. The form is loaded
 * first, the widgets are filled from it, and edits to the name and description go straight back
 * into it as they are typed. The universe picker works on the form's own universe part. Messages
 * and the state of Save are read back from the form by one refresh step, which also runs when
 * campaigns change elsewhere. Saving goes through the form, and the dialog closes only when that
 * succeeds.
 */
#include "ui/campaign/EditCampaignSheet.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/AppContext.h"
#include "ui/app/FormPage.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/campaign/CampaignSheetParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

EditCampaignSheet::EditCampaignSheet(AppContext& context, const Uuid& campaignID, QWidget* parent)
    : QDialog(parent),
      form_(*context.gamemastering, *context.manager, campaignID),
      name_(new QLineEdit),
      code_(new QLabel),
      description_(new QPlainTextEdit),
      nameMessage_(new FieldMessageLabel),
      failure_(new FieldMessageLabel) {
    setWindowTitle(toQString(EditCampaignForm::kTitle));
    setWindowModality(Qt::WindowModal);
    // Must come before the picker and the fields below, which take their first contents from the
    // form.
    form_.load();
    universe_ = new UniversePickerBox(form_.universe(), *context.manager);

    SheetGrid frame(this, EditCampaignForm::kTitle);
    QVBoxLayout* layout = frame.layout();
    name_->setText(toQString(form_.name()));
    frame.group(EditCampaignForm::kNameLabel, name_, nameMessage_, {});
    // The code as stored, whatever its letters and length: shown, never edited.
    code_->setText(toQString(form_.code()));
    code_->setTextFormat(Qt::PlainText);
    code_->setMinimumWidth(75);
    code_->setAlignment(Qt::AlignCenter);
    code_->setFrameShape(QFrame::StyledPanel);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    frame.group(EditCampaignForm::kCodeLabel, code_, makeCaption(toQString(EditCampaignForm::kCodeCaption)), Qt::AlignLeft);
    frame.group(EditCampaignForm::kUniverseLabel, universe_, makeCaption(toQString(campaignsheet::kUniverseCaption)),
          Qt::AlignLeft);

    layout->addWidget(makeFieldLabel(EditCampaignForm::kDescriptionLabel));
    description_->setPlainText(toQString(form_.description));
    QFont larger = description_->font();
    // A quarter larger than the default font, so 12 pt becomes 15 pt.
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    description_->setFont(larger);
    description_->setMinimumHeight(200);
    // Tab leaves the field instead of typing a tab character; without this the tab order set below
    // would stop here.
    description_->setTabChangesFocus(true);
    layout->addWidget(description_, 1);

    layout->addWidget(failure_);
    const SheetButtons buttons = makeSheetButtons(this, EditCampaignForm::kCancel, EditCampaignForm::kSave);
    cancel_ = buttons.cancel;
    save_ = buttons.confirm;
    layout->addWidget(buttons.box);
    connect(save_, &QPushButton::clicked, this, &EditCampaignSheet::save);

    // textEdited reports only the user's typing, not setText, so filling the field never comes
    // back as an edit.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setName(text.toStdString());
        refresh();
    });
    // Connected after the stored text was put in, because textChanged also fires for setPlainText.
    connect(description_, &QPlainTextEdit::textChanged, this,
            [this] { form_.description = description_->toPlainText().toStdString(); });

    setTabOrder(name_, universe_);
    setTabOrder(universe_, description_);
    setTabOrder(description_, cancel_);
    setTabOrder(cancel_, save_);

    // A campaign deleted elsewhere while the sheet is open can no longer be saved.
    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange& change) {
        // The change may concern another campaign; refresh asks the form whether its own one still
        // exists.
        if (!change.campaigns.empty())
            refresh();
    });

    sizeSheet(this, {600, 800}, {700, 900}, {1200, 1200});
    refresh();
    name_->setFocus();
}

// Reads the name message and the state of Save from the form again, and reports a campaign that is
// gone. It leaves the failure line alone otherwise, so it does not wipe an error shown by save().
void EditCampaignSheet::refresh() {
    nameMessage_->showMessage(form_.nameMessage());
    save_->setEnabled(form_.canSave());
    if (!form_.campaignExists())
        failure_->showMessage({std::string(EditCampaignForm::kGoneText), true});
}

void EditCampaignSheet::save() {
    // Asked again here rather than relying on the button, whose state dates from the last refresh.
    if (!form_.canSave())
        return;
    const Status saved = form_.save();
    if (!saved) {
        // Refresh goes first because it may write to the same failure line; the error of this save
        // then has the last word.
        refresh();
        failure_->showMessage({saved.error(), true});
        return;
    }
    accept();
}

EditCampaignSheet* openEditCampaignSheet(AppContext& context, const Uuid& campaignID, QWidget* parent) {
    auto* sheet = new EditCampaignSheet(context, campaignID, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the caller gets a live dialog, but the pointer is good only until
    // the sheet closes.
    sheet->open();
    return sheet;
}

}  // namespace orv
