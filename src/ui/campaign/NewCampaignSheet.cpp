/*
 * Connects a dialog's widgets to a form object that decides what is valid. Edits go from the
 * fields into the form, and refresh() brings the form's messages and the state of the confirm
 * button back to the screen. Confirming asks the form to create, and the dialog closes only if
 * that succeeds.
 */
#include "ui/campaign/NewCampaignSheet.h"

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

NewCampaignSheet::NewCampaignSheet(AppContext& context, QWidget* parent)
    : QDialog(parent),
      form_(*context.gamemastering, *context.manager),
      name_(new QLineEdit),
      code_(new QLineEdit),
      description_(new QPlainTextEdit),
      nameMessage_(new FieldMessageLabel),
      codeMessage_(new FieldMessageLabel),
      failure_(new FieldMessageLabel) {
    setWindowTitle(toQString(NewCampaignForm::kTitle));
    setWindowModality(Qt::WindowModal);
    // Comes before the picker is built, because the picker is handed form_.universe(); that is
    // also why universe_ is missing from the initialiser list.
    form_.appear();
    universe_ = new UniversePickerBox(form_.universe(), *context.manager);

    SheetGrid frame(this, NewCampaignForm::kTitle);
    QVBoxLayout* layout = frame.layout();
    frame.group(NewCampaignForm::kNameLabel, name_, nameMessage_, {});
    code_->setFixedWidth(75);
    code_->setAlignment(Qt::AlignCenter);
    frame.group(NewCampaignForm::kCodeLabel, code_, codeMessage_, Qt::AlignLeft);
    frame.group(NewCampaignForm::kUniverseLabel, universe_, makeCaption(toQString(campaignsheet::kUniverseCaption)),
          Qt::AlignLeft);

    layout->addWidget(makeFieldLabel(NewCampaignForm::kDescriptionLabel));
    description_->setFixedHeight(200);
    description_->setTabChangesFocus(true);
    layout->addWidget(description_);
    layout->addStretch(1);

    layout->addWidget(failure_);
    const SheetButtons buttons = makeSheetButtons(this, NewCampaignForm::kCancel, NewCampaignForm::kCreate);
    cancel_ = buttons.cancel;
    create_ = buttons.confirm;
    layout->addWidget(buttons.box);
    connect(create_, &QPushButton::clicked, this, &NewCampaignSheet::create);

    // textEdited fires for typing but not for setText, so text set by code does not loop back into
    // the form.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setName(text.toStdString());
        refresh();
    });
    connect(code_, &QLineEdit::textEdited, this, &NewCampaignSheet::codeEdited);
    // The description is stored without a refresh(), so typing here leaves the messages and the
    // Create button as they are.
    connect(description_, &QPlainTextEdit::textChanged, this,
            [this] { form_.description = description_->toPlainText().toStdString(); });

    // Create waits for the campaigns to be read.
    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange&) { refresh(); });

    // Each call puts its second widget directly after its first, so the pairs form one chain and
    // must stay in this order.
    setTabOrder(name_, code_);
    setTabOrder(code_, universe_);
    setTabOrder(universe_, description_);
    setTabOrder(description_, cancel_);
    setTabOrder(cancel_, create_);

    sizeSheet(this, {600, 500}, {700, 580}, {1200, 1200});
    refresh();
    name_->setFocus();
}

void NewCampaignSheet::codeEdited(const QString& text) {
    form_.setCode(text.toStdString());
    const QString kept = toQString(form_.code());
    if (kept != text) {
        // The field takes the filtered code once; setText does not report an edit.
        const int cursor = std::min(code_->cursorPosition(), static_cast<int>(kept.size()));
        // setText moves the cursor to the end, so its position was read beforehand. It is capped
        // at the new length: cursor 4 with 3 characters kept becomes 3.
        code_->setText(kept);
        code_->setCursorPosition(cursor);
    }
    refresh();
}

void NewCampaignSheet::refresh() {
    nameMessage_->showMessage(form_.nameMessage());
    codeMessage_->showMessage(form_.codeMessage());
    create_->setEnabled(form_.canCreate());
}

void NewCampaignSheet::create() {
    // Asks the form again, since the button is only as current as the last refresh().
    if (!form_.canCreate())
        return;
    const Status created = form_.create();
    if (!created) {
        // A failed attempt leaves the sheet open with its input intact and shows the error below
        // it.
        refresh();
        failure_->showMessage({created.error(), true});
        return;
    }
    accept();
}

// open() returns at once, unlike exec(), so the sheet must live on the heap. Callers must not use
// the returned pointer after the sheet has closed.
NewCampaignSheet* openNewCampaignSheet(AppContext& context, QWidget* parent) {
    auto* sheet = new NewCampaignSheet(context, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

}  // namespace orv
