/*
 * Runs the dialog that buys or sells cargo, with the rules and numbers held by form_ and the
 * widgets only showing them. Rolls and tons go into the form, and refresh() then redraws the sheet
 * from it. A confirmed trade is handed to onConfirm, whose outcome either closes the sheet or
 * leaves it open with a refusal text. Without a form the constructor stops after a short notice
 * and a Close button, so neither build() nor refresh() may run then.
 */
#include "ui/trade/CargoTradeSheet.h"

#include "core/trade/TradeGood.h"
#include "core/trade/screen/TradeSkillSourceForm.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WholeNumberField.h"
#include "ui/systems/TextStyles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr int kWidth = 480;
constexpr int kRollFieldWidth = 60;

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::bold(label->font()));
    return label;
}

QLabel* captionLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(textStyle::caption());
    label->setTextFormat(Qt::PlainText);
    return label;
}

// QLabel draws its text in the WindowText colour. The palette is copied, changed and set again, so
// only this label is affected.
void paint(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Push buttons in a dialog are auto-default, and one with the focus would take over the Return
// key. Switching that off leaves the key to the button set as default.
QPushButton* plainButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CargoTradeSheet::CargoTradeSheet(std::optional<CargoTradeForm> form, QWidget* parent)
    : QDialog(parent), form_(std::move(form)) {
    setWindowModality(Qt::WindowModal);
    setObjectName(QStringLiteral("cargoTradeSheet"));
    auto* outer = new QVBoxLayout(this);
    // The dialog follows its layout's size hint, so it grows and shrinks as sections are shown or
    // hidden, and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(this);
    content->setFixedWidth(kWidth);
    outer->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    if (!form_) {
        setWindowTitle(QStringLiteral("Cargo"));
        auto* sentence = new QLabel(QStringLiteral("There is no world chosen to trade with, so nothing can be bought "
                                                   "or sold here."),
                                    content);
        sentence->setWordWrap(true);
        layout->addWidget(sentence);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        cancel_ = new QPushButton(QStringLiteral("Close"), content);
        row->addWidget(cancel_);
        layout->addLayout(row);
        cancel_->setDefault(true);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
        return;
    }
    build(layout);
    refresh();
}

void CargoTradeSheet::build(QVBoxLayout* layout) {
    QWidget* content = layout->parentWidget();
    const CargoTradeForm& form = *form_;
    setWindowTitle(toQString(form.title()));
    auto* title = new QLabel(toQString(form.title()), content);
    title->setFont(textStyle::title(1.25));
    layout->addWidget(title);

    // Only a sale needs a buyer. For a purchase buyerField_ is not created, and refresh() tests
    // that pointer to skip the buyer part.
    if (form.mode() == CargoTradeForm::Mode::sale) {
        auto* buyer = new QVBoxLayout;
        buyer->setSpacing(4);
        buyer->addWidget(boldLabel(QStringLiteral("Find a Buyer"), content));
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        buyerField_ = new WholeNumberField(content);
        buyerField_->setPlaceholderText(QStringLiteral("2D roll"));
        buyerField_->setFixedWidth(kRollFieldWidth);
        buyerField_->setAccessibleName(QStringLiteral("Buyer roll"));
        row->addWidget(buyerField_);
        buyerRoll_ = plainButton(QStringLiteral("Roll"), content);
        buyerRoll_->setAccessibleName(QStringLiteral("Roll for a buyer"));
        row->addWidget(buyerRoll_);
        buyerSummary_ = captionLabel(content);
        row->addWidget(buyerSummary_, 1);
        buyer->addLayout(row);
        noBuyer_ = captionLabel(content);
        noBuyer_->setText(toQString(kNoBuyerNote));
        noBuyer_->setWordWrap(true);
        paint(noBuyer_, Theme::orange());
        buyer->addWidget(noBuyer_);
        buyer->addWidget(divider(content));
        layout->addLayout(buyer);
        followTyping(buyerField_, [this](std::int64_t value) { form_->enterBuyerRoll(value); });
        connect(buyerRoll_, &QPushButton::clicked, this, [this] {
            form_->rollBuyer();
            refresh();
        });
    }

    auto* tonsRow = new QHBoxLayout;
    tonsRow->setSpacing(8);
    auto* tonsCaption = new QLabel(QStringLiteral("Tons"), content);
    textStyle::makeSecondary(tonsCaption);
    tonsRow->addWidget(tonsCaption);
    // A first range only; refresh() sets the real one from the form.
    tons_ = new NumberStepper(BoundedNumber{1, 1, 1}, content);
    tons_->setAccessibleName(QStringLiteral("Tons"));
    tons_->setFixedWidth(90);
    tonsRow->addWidget(tons_);
    tonsLabel_ = new QLabel(content);
    tonsRow->addWidget(tonsLabel_);
    tonsRow->addStretch(1);
    layout->addLayout(tonsRow);
    connect(tons_, &NumberStepper::valueEdited, this, [this](qint64 value) {
        form_->setTons(value);
        refresh();
    });

    // The parts that depend on a quote share this widget, so refresh() can hide them together when
    // there is none.
    priceSection_ = new QWidget(content);
    auto* price = new QVBoxLayout(priceSection_);
    price->setContentsMargins(0, 0, 0, 0);
    price->setSpacing(6);
    price->addWidget(boldLabel(toQString(form.priceHeading()), priceSection_));
    auto* priceRow = new QHBoxLayout;
    priceRow->setSpacing(8);
    priceField_ = new WholeNumberField(priceSection_);
    priceField_->setPlaceholderText(QStringLiteral("3D roll"));
    priceField_->setFixedWidth(kRollFieldWidth);
    priceField_->setAccessibleName(QStringLiteral("Price roll"));
    priceRow->addWidget(priceField_);
    priceRoll_ = plainButton(QStringLiteral("Roll"), priceSection_);
    priceRoll_->setAccessibleName(QStringLiteral("Roll the price"));
    priceRow->addWidget(priceRoll_);
    priceLine_ = captionLabel(priceSection_);
    priceRow->addWidget(priceLine_, 1);
    price->addLayout(priceRow);
    components_ = new QWidget(priceSection_);
    componentRows_ = new QVBoxLayout(components_);
    componentRows_->setContentsMargins(0, 0, 0, 0);
    componentRows_->setSpacing(2);
    price->addWidget(components_);
    price->addWidget(divider(priceSection_));
    auto* totalRow = new QHBoxLayout;
    totalLabel_ = boldLabel(QString(), priceSection_);
    totalRow->addWidget(totalLabel_);
    totalRow->addStretch(1);
    total_ = boldLabel(QString(), priceSection_);
    totalRow->addWidget(total_);
    price->addLayout(totalRow);
    layout->addWidget(priceSection_);
    followTyping(priceField_, [this](std::int64_t value) { form_->enterPriceRoll(value); });
    connect(priceRoll_, &QPushButton::clicked, this, [this] {
        form_->rollPrice();
        refresh();
    });

    refusal_ = captionLabel(content);
    refusal_->setWordWrap(true);
    paint(refusal_, Theme::color(ThemeColor::errorText));
    refusal_->hide();
    layout->addWidget(refusal_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = plainButton(QStringLiteral("Cancel"), content);
    buttons->addWidget(cancel_);
    confirm_ = new QPushButton(toQString(form.mode() == CargoTradeForm::Mode::purchase ? "Buy" : "Sell"), content);
    buttons->addWidget(confirm_);
    failed_ = plainButton(QStringLiteral("Record Failed Attempt"), content);
    buttons->addWidget(failed_);
    layout->addLayout(buttons);
    // Return presses Buy or Sell wherever the keyboard is; Record Failed Attempt has no key.
    confirm_->setAutoDefault(false);
    confirm_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm_, &QPushButton::clicked, this, [this] { confirm(); });
    // Only a sale with a callback set reports the failed check. The sheet closes as accepted in
    // either case.
    connect(failed_, &QPushButton::clicked, this, [this] {
        if (form_->mode() == CargoTradeForm::Mode::sale && onFailedBuyerCheck)
            onFailedBuyerCheck(*form_);
        accept();
    });
}

// Connects a roll field to the form. A flag shared by the lambdas records typing, and take passes
// the value on only if it is set. If 7 was rolled and the user types 7 over it, textEdited sets
// the flag and editingFinished enters the 7 as typed.
void CargoTradeSheet::followTyping(WholeNumberField* field, std::function<void(std::int64_t)> enter) {
    // A typed roll counts as entered even when it equals the rolled one, which the field does
    // not report as a new value: what was typed is taken once the field commits it.
    auto typed = std::make_shared<bool>(false);
    connect(field, &QLineEdit::textEdited, this, [typed] { *typed = true; });
    const auto take = [this, field, typed, enter] {
        // The flag is cleared before commit(), because a commit that emits valueEdited comes
        // straight back into take. The inner call then stops here, and the roll is entered once.
        if (!*typed)
            return;
        *typed = false;
        field->commit();
        enter(field->value());
        refresh();
    };
    connect(field, &QLineEdit::editingFinished, this, take);
    connect(field, &WholeNumberField::valueEdited, this, take);
    // Kept for confirm(), which runs them in the order of the build() calls: buyer then price for
    // a sale, price alone for a purchase.
    commits_.push_back(take);
}

// Takes changed inputs while the sheet is open. Equal inputs return early, which also keeps a
// refusal text on screen, since refresh() would hide it.
void CargoTradeSheet::setInputs(CargoTradeInputs inputs) {
    if (!form_ || form_->inputs() == inputs)
        return;
    form_->setInputs(std::move(inputs));
    refresh();
}

// Runs the pending commits first and asks canConfirm() only afterwards, because a roll just typed
// can change the answer. done and ignored both close the sheet. For other outcomes it stays open
// with the reason shown, so the user can change something and try again.
void CargoTradeSheet::confirm() {
    // A roll typed but not yet committed counts, as it shows.
    for (const auto& commit : commits_)
        commit();
    if (!form_->canConfirm() || !onConfirm)
        return;
    const CargoTradeOutcome outcome = onConfirm(*form_);
    if (outcome == CargoTradeOutcome::done || outcome == CargoTradeOutcome::ignored)
        return accept();
    refusal_->setText(toQString(refusalText(outcome, form_->mode())));
    refusal_->show();
}

// Redraws the sheet from the form and must run after each change to it. It needs form_ to be set.
// Hiding the refusal at the end means the text lasts only until the next change.
void CargoTradeSheet::refresh() {
    const CargoTradeForm& form = *form_;
    if (buyerField_) {
        buyerField_->setValue(form.buyerRoll());
        buyerSummary_->setText(toQString(form.buyerCheck().summary()));
        noBuyer_->setVisible(!form.buyerCheckPasses());
    }
    const std::int64_t most = form.maxTons();
    // The upper bound is kept at 1 or more, so the range stays valid when nothing can be traded: a
    // maximum of 0 gives 1 to 1 with the stepper disabled, 12 gives 1 to 12. Bounds are set before
    // the value so that it meets the new range.
    tons_->setBounds(BoundedNumber{1, std::max<std::int64_t>(1, most), 1});
    tons_->setValue(form.tons());
    tons_->setEnabled(most >= 1);
    tonsLabel_->setText(toQString(form.tonsText()));

    const std::optional<TradeQuote> quote = form.quote();
    priceSection_->setVisible(quote.has_value());
    if (quote) {
        priceField_->setValue(form.priceRoll());
        priceLine_->setText(toQString(form.priceLine()));
        // The number of components can differ from quote to quote, so the old rows are removed and
        // new ones built.
        while (QLayoutItem* item = componentRows_->takeAt(0)) {
            delete item->widget();
            delete item->layout();
            delete item;
        }
        QFont smallest = textStyle::caption();
        // A 10 point caption gives 8.5 points here.
        smallest.setPointSizeF(smallest.pointSizeF() * 0.85);
        for (const TradeQuote::Component& component : quote->components) {
            auto* row = new QWidget(components_);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            auto* label = new QLabel(toQString(component.label), row);
            label->setFont(smallest);
            textStyle::makeSecondary(label);
            line->addWidget(label);
            line->addStretch(1);
            auto* value = new QLabel(toQString(signedModifierText(component.value)), row);
            value->setFont(smallest);
            line->addWidget(value);
            componentRows_->addWidget(row);
        }
        totalLabel_->setText(toQString(form.totalLabel()));
        total_->setText(toQString(form.totalText()));
    }
    // Exactly one of the confirm and failed buttons is visible at a time.
    const bool failing = form.offersFailedAttempt();
    confirm_->setVisible(!failing);
    confirm_->setEnabled(form.canConfirm());
    // The hidden button also gives up being the default, so Return does not record a failed
    // attempt by accident.
    confirm_->setDefault(!failing);
    failed_->setVisible(failing);
    refusal_->hide();
}

}  // namespace orv
