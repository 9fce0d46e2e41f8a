/*
 * Shows a window-modal sheet for moving credits between the players and a common pool, with one
 * amount for pooling and one for distributing. The form holds both amounts and decides the texts,
 * errors and whether a button is enabled; the sheet copies typing into it and redraws from it. Two
 * methods divide the drawing: showAmounts writes the fields, and refresh writes everything else.
 * Changes to the form, the gamemastering, the current universe's travellers or the choice of
 * universe all end in refresh.
 */
#include "ui/campaign/CommonCreditsSheet.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/FormPage.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WholeNumberField.h"
#include "ui/app/WrappingText.h"
#include "ui/campaign/CampaignSheetParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kWidth = 420;

QLabel* headline(std::string_view text) {
    auto* label = makeFieldLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Plain text is set explicitly because a QLabel otherwise guesses the format and could render a
// caption containing tags as rich text.
QLabel* wrappingCaption() {
    QLabel* caption = makeCaption();
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    return caption;
}

// The line under an amount's row: its total or preview dimmed, or why it cannot move, in red.
void showLine(WrappingText* line, const std::optional<std::string>& error, const std::optional<std::string>& text) {
    // An error wins over the text when both are present. With neither, the line is emptied and
    // hidden, so it takes no room under the row.
    line->setColor(error ? Theme::color(ThemeColor::errorText) : line->palette().color(QPalette::PlaceholderText));
    line->setText(toQString(error ? *error : text.value_or(std::string())));
    line->setVisible(error || text);
}

// "Cr", the field, the unit, space, then the button.
QHBoxLayout* amountRow(WholeNumberField* field, std::string_view unit, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(makeFieldLabel(CommonCreditsForm::kCr));
    field->setFixedWidth(90);
    row->addWidget(field);
    QLabel* unitLabel = makeCaption(toQString(unit));
    row->addWidget(unitLabel);
    row->addStretch(1);
    // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
    // then take Return away from Done.
    button->setAutoDefault(false);
    row->addWidget(button);
    return row;
}

}  // namespace

// The widgets are made without parents and get one when they are added to a layout below. The
// context must outlive the sheet, since the handler for a change of universe keeps a reference to
// it.
CommonCreditsSheet::CommonCreditsSheet(AppContext& context, QWidget* parent)
    : QDialog(parent),
      form_(*context.gamemastering, *context.manager),
      currently_(makeCaption()),
      placeholder_(new ContentUnavailableView(toQString(CommonCreditsForm::kNoPlayersTitle),
                                              CommonCreditsForm::kNoPlayersSymbol,
                                              toQString(CommonCreditsForm::kNoPlayersDescription))),
      sections_(new QWidget),
      poolCaption_(wrappingCaption()),
      poolField_(new WholeNumberField),
      poolButton_(new QPushButton(toQString(CommonCreditsForm::kPoolIn))),
      poolLine_(new WrappingText),
      distributeCaption_(wrappingCaption()),
      distributeField_(new WholeNumberField),
      distributeButton_(new QPushButton(toQString(CommonCreditsForm::kDistribute))),
      distributeLine_(new WrappingText),
      failure_(new WrappingText),
      done_(new QPushButton(toQString(CommonCreditsForm::kDone))) {
    setWindowTitle(toQString(CommonCreditsForm::kTitle));
    setWindowModality(Qt::WindowModal);

    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);  // 420 wide, as tall as its content
    auto* content = new QWidget;
    // The width is fixed on the inner widget because SetFixedSize makes the dialog follow its
    // layout's size hint. Wrapped text can then only add height.
    content->setFixedWidth(kWidth);
    outer->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(20);

    QLabel* title = makeSheetTitle(CommonCreditsForm::kTitle);
    layout->addWidget(title);
    layout->addWidget(currently_);
    layout->addWidget(placeholder_);

    auto* sections = new QVBoxLayout(sections_);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(20);
    // Stacks one heading, caption, row and result line. Pooling and distributing both go through
    // it, so their spacing stays the same.
    const auto section = [&](std::string_view heading, QLabel* caption, QHBoxLayout* row, WrappingText* line) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(8);
        stack->addWidget(headline(heading));
        stack->addWidget(caption);
        stack->addLayout(row);
        stack->addWidget(line);
        sections->addLayout(stack);
    };
    section(CommonCreditsForm::kPoolHeading, poolCaption_, amountRow(poolField_, CommonCreditsForm::kPerPlayer, poolButton_),
            poolLine_);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    sections->addWidget(divider);
    section(CommonCreditsForm::kDistributeHeading, distributeCaption_,
            amountRow(distributeField_, CommonCreditsForm::kTotal, distributeButton_), distributeLine_);
    layout->addWidget(sections_);

    failure_->setColor(Theme::color(ThemeColor::errorText));
    layout->addWidget(failure_);
    auto* doneRow = new QHBoxLayout;
    doneRow->addStretch(1);
    doneRow->addWidget(done_);
    layout->addLayout(doneRow);
    // Return presses Done wherever the keyboard is; set once the button is in the sheet, so
    // that the sheet keeps it as its default.
    done_->setAutoDefault(false);
    done_->setDefault(true);

    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    // The amounts follow what is typed as soon as it reads as a whole number, so the total, the
    // preview and the button are up to date when Tab reaches the button; text that does not read
    // keeps the amount.
    const auto follow = [this](WholeNumberField* field, std::int64_t& amount) {
        // `amount` refers to the form's own member, so it stays valid after this lambda returns
        // and for as long as form_ lives. Text that parses as 250 makes the amount 250 at once.
        // textEdited fires for the user's edits only, so showAmounts writing to the field does not
        // come back through here.
        connect(field, &QLineEdit::textEdited, this, [this, &amount](const QString& text) {
            if (const auto typed = TextServices::parseInteger(text.toStdString()))
                amount = *typed;
            refresh();
        });
        connect(field, &WholeNumberField::valueEdited, this, [this, &amount](qint64 value) {
            amount = value;
            refresh();
        });
    };
    // Leaving a field whose text does not read shows the amount that counts.
    connect(poolField_, &QLineEdit::editingFinished, this, &CommonCreditsSheet::showAmounts);
    connect(distributeField_, &QLineEdit::editingFinished, this, &CommonCreditsSheet::showAmounts);
    follow(poolField_, form_.poolAmountPerPlayer);
    follow(distributeField_, form_.distributeTotalAmount);
    connect(poolButton_, &QPushButton::clicked, this, [this] {
        poolField_->commit();  // what is typed counts, even before it was committed
        // The order matters: commit first, so that the form moves the amount on display, then the
        // transfer, then the redraw. Field and texts are redrawn here whether or not the form
        // signals a change, so a refused transfer shows its outcome too.
        form_.pool();
        showAmounts();
        refresh();
    });
    connect(distributeButton_, &QPushButton::clicked, this, [this] {
        distributeField_->commit();
        form_.distribute();
        showAmounts();
        refresh();
    });
    formConnection_ = form_.changed.connect([this] {
        showAmounts();  // a transfer that ran set its amount back to 0
        refresh();
    });
    // Any campaign change may alter the balances behind the texts and the enabled buttons, so it
    // is not filtered.
    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange&) { refresh(); });
    watchUniverse(context);
    connectSignal(this, context.manager->changed, [this, &context](ManagerField field) {
        // Only a switch to another universe matters here. The travellers watched so far belong to
        // the old one, so the watch is moved before the redraw.
        if (field != ManagerField::current)
            return;
        watchUniverse(context);
        refresh();
    });

    // The fields need their first amounts here, because refresh does not write them.
    showAmounts();
    setTabOrder(poolField_, poolButton_);
    setTabOrder(poolButton_, distributeField_);
    setTabOrder(distributeField_, distributeButton_);
    setTabOrder(distributeButton_, done_);
    refresh();
    // The focus is chosen after refresh has set what is visible. With the placeholder up, the
    // sections are hidden and the pool field could not take the keyboard, so Done gets it.
    if (!form_.showsPlaceholder())
        poolField_->setFocus();
    else
        done_->setFocus();
}

// Follows the travellers of the universe that is current at the time of the call; the manager must
// have one. Storing the connection in the same member replaces the one to the previous universe.
// Other universe changes are ignored.
void CommonCreditsSheet::watchUniverse(AppContext& context) {
    universeConnection_ = context.manager->current()->changed.connect([this](const UniverseChange& change) {
        if (change.contains(UniverseField::travellers))
            refresh();
    });
}

// Overwrites both fields with the form's amounts, dropping text that never parsed. It is kept
// apart from refresh because that runs on each keystroke and would disturb what is being typed.
void CommonCreditsSheet::showAmounts() {
    poolField_->setValue(form_.poolAmountPerPlayer);
    distributeField_->setValue(form_.distributeTotalAmount);
}

// Redraws everything except the two fields from the form. The placeholder and the sections exclude
// each other, but the texts and buttons in the sections are updated even while hidden, so they are
// right when the first player appears.
void CommonCreditsSheet::refresh() {
    const auto currently = form_.currentlyText();
    currently_->setText(toQString(currently.value_or(std::string())));
    currently_->setVisible(currently.has_value());
    const bool none = form_.showsPlaceholder();
    placeholder_->setVisible(none);
    sections_->setVisible(!none);

    poolCaption_->setText(toQString(form_.poolCaption()));
    poolButton_->setEnabled(form_.canPool());
    showLine(poolLine_, form_.poolError(), form_.poolTotalText());

    distributeCaption_->setText(toQString(form_.distributeCaption()));
    distributeButton_->setEnabled(form_.canDistribute());
    showLine(distributeLine_, form_.distributeError(), form_.distributionPreview());

    failure_->setText(toQString(form_.failure().value_or(std::string())));
    failure_->setVisible(form_.failure().has_value());
}

// open() returns at once, and the sheet deletes itself when it is closed, Done included. The
// returned pointer is therefore good only until then, and the caller must not delete it
// afterwards.
CommonCreditsSheet* openCommonCreditsSheet(AppContext& context, QWidget* parent) {
    auto* sheet = new CommonCreditsSheet(context, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

}  // namespace orv
