#include "ui/ships/SaveShipSheet.h"

#include "ui/app/FormPage.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

namespace {

int points(double value) {
    return static_cast<int>(std::lround(value));
}

// A label, the field and its example under it, centred in their column.
QVBoxLayout* fieldColumn(std::string_view label, QLineEdit* field, std::string_view example, double width) {
    auto* column = new QVBoxLayout;
    column->setSpacing(6);  // its own: a nested layout would take the sheet's 20 between rows
    field->setFixedWidth(points(width));
    column->addWidget(new QLabel(toQString(label)), 0, Qt::AlignHCenter);
    column->addWidget(field, 0, Qt::AlignHCenter);
    column->addWidget(makeCaption(toQString(example)), 0, Qt::AlignHCenter);
    return column;
}

}  // namespace

SaveShipSheet::SaveShipSheet(SaveShipForm form, double textFieldWidth, OnSave onSave, QWidget* parent)
    : QDialog(parent),
      form_(std::move(form)),
      onSave_(std::move(onSave)),
      configuration_(new QLineEdit(toQString(form_.configurationName))),
      type_(new QLineEdit(toQString(form_.typeLabel))),
      shipName_(new QLineEdit(toQString(form_.shipName))),
      description_(new QPlainTextEdit(toQString(form_.description))) {
    setWindowTitle(toQString(form_.title()));
    setWindowModality(Qt::WindowModal);
    const SaveShipForm::Widths widths = SaveShipForm::widths(textFieldWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // as large as its content

    layout->addSpacing(4);
    auto* title = new QLabel(toQString(form_.title()));
    title->setFont(Theme::titleFont(20));
    layout->addWidget(title, 0, Qt::AlignHCenter);

    auto* shortFields = new QHBoxLayout;
    shortFields->setSpacing(24);
    shortFields->addLayout(fieldColumn(SaveShipForm::kConfigurationLabel, configuration_,
                                       SaveShipForm::kConfigurationExample, widths.shortField));
    shortFields->addLayout(fieldColumn(SaveShipForm::kTypeLabel, type_, SaveShipForm::kTypeExample, widths.shortField));
    layout->addLayout(shortFields);
    layout->setAlignment(shortFields, Qt::AlignHCenter);

    auto* nameColumn =
        fieldColumn(SaveShipForm::kShipNameLabel, shipName_, SaveShipForm::kShipNameExample, widths.nameField);
    layout->addLayout(nameColumn);
    layout->setAlignment(nameColumn, Qt::AlignHCenter);

    auto* descriptionBlock = new QWidget;
    descriptionBlock->setFixedWidth(points(widths.description));
    auto* block = new QVBoxLayout(descriptionBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(6);
    block->addWidget(new QLabel(toQString(SaveShipForm::kDescriptionLabel)));
    QLabel* note = makeCaption(toQString(SaveShipForm::kMarkdownNote));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    block->addWidget(note);
    description_->setFixedHeight(120);
    description_->setTabChangesFocus(true);
    description_->setObjectName("shipDescription");
    // 6 points inside, 3 more above and below, a thin rounded outline in the separator colour.
    description_->setStyleSheet(
        "QPlainTextEdit#shipDescription { border: 1px solid palette(mid); border-radius: 6px; padding: 3px 0px; }");
    description_->document()->setDocumentMargin(6);
    block->addWidget(description_);
    layout->addWidget(descriptionBlock, 0, Qt::AlignHCenter);

    auto* buttons = new QDialogButtonBox;
    cancel_ = buttons->addButton(toQString(SaveShipForm::kCancel), QDialogButtonBox::RejectRole);
    save_ = buttons->addButton(toQString(SaveShipForm::kSave), QDialogButtonBox::AcceptRole);
    cancel_->setAutoDefault(false);
    save_->setDefault(true);
    // Tab goes round the four fields only: Return saves and Esc cancels, so a space typed after
    // one Tab too many lands in a field rather than pressing Save or Cancel.
    for (QPushButton* button : {cancel_, save_})
        button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &SaveShipSheet::save);

    for (QLineEdit* field : {configuration_, type_, shipName_})
        connect(field, &QLineEdit::textChanged, this, &SaveShipSheet::takeTexts);
    connect(description_, &QPlainTextEdit::textChanged, this, &SaveShipSheet::takeTexts);
    // In the order they stand; the ship name has the keyboard first, then the description, whose
    // text a Tab arrives at the end of, so what is typed adds to it.
    QWidget::setTabOrder(configuration_, type_);
    QWidget::setTabOrder(type_, shipName_);
    QWidget::setTabOrder(shipName_, description_);
    description_->moveCursor(QTextCursor::End);
    takeTexts();
    shipName_->setFocus();
}

void SaveShipSheet::takeTexts() {
    form_.configurationName = configuration_->text().toStdString();
    form_.typeLabel = type_->text().toStdString();
    form_.shipName = shipName_->text().toStdString();
    form_.description = description_->toPlainText().toStdString();
    save_->setEnabled(form_.canSave());
}

void SaveShipSheet::save() {
    takeTexts();
    if (!form_.canSave())
        return;
    const SavedShipDesign record = form_.record();
    if (onSave_)
        onSave_(record);
    accept();
}

}  // namespace orv
