/*
 * Edits a faction through form_, a working copy that the widgets show and change. The build
 * functions create the widgets, connectInputs() routes their edits into form_, and display()
 * writes form_ back to the widgets after creation, a reload or a save. Texts and limits computed
 * from the form go through refreshDerived(), which display() reaches by way of showAssets(). The
 * nested asset form shares form_.assetForm, so an add needs no copying between the two views.
 * Changes in the universe refresh the derived texts or the notice, but do not replace what the
 * user has entered.
 */
#include "ui/factions/FactionEditingView.h"

#include "core/util/BoundedNumber.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/app/Elision.h"
#include "ui/app/FactionColorPicker.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/Icons.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/StoredRecordNotice.h"
#include "ui/app/Theme.h"
#include "ui/factions/AssetRowList.h"
#include "ui/factions/FactionAssetFormView.h"
#include "ui/regions/HexPositionFieldsView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace orv {

namespace {

// The same limits serve force, cunning and wealth, in steps of 1. HP is left out because its upper
// limit is computed from the form.
constexpr BoundedNumber kRatingBounds{FactionForm::kRatingMinimum, FactionForm::kRatingMaximum, 1};
constexpr BoundedNumber kAnyWholeNumber{std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max(), 1};

// A stepper whose label shows its value ("Force: 4"), as one item of a row.
QWidget* labelledStepper(QLabel* label, NumberStepper* stepper) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label);
    layout->addWidget(stepper);
    label->setBuddy(stepper);
    return box;
}

// Hides the number because the label beside the arrows already shows it, as in "Force: 4". That
// label has to be refreshed after each step, or the click would seem to do nothing.
NumberStepper* arrowsOnly(BoundedNumber bounds, const QString& name) {
    auto* stepper = new NumberStepper(bounds);
    stepper->setNumberHidden(true);
    stepper->setAccessibleName(name);
    return stepper;
}

// The reverse of arrowsOnly(): the number is typed and there are no arrows. The placeholder text
// serves as accessible name and tooltip, not as text inside the field.
NumberStepper* numberField(const QString& placeholder) {
    auto* field = new NumberStepper(kAnyWholeNumber);
    field->setStepButtonsVisible(false);
    field->setFixedWidth(100);
    field->setAccessibleName(placeholder);
    field->setToolTip(placeholder);
    return field;
}

// Skips equal text so that a refresh does not move the cursor or clear the undo history of a field
// in use.
void setIfDifferent(QLineEdit* field, const std::string& text) {
    const QString shown = toQString(text);
    if (field->text() == shown)
        return;
    field->setText(shown);
    field->setCursorPosition(0);  // a long name shows its beginning
}

}  // namespace

// A faction fills the form with its values; without one the form starts as a new faction. The
// order matters: connectInputs() uses the widgets from the build functions and saveButton(), and
// display() needs them all in place.
FactionEditingView::FactionEditingView(std::shared_ptr<VelmariUniverse> universe,
                                       const std::optional<Faction>& faction, QWidget* parent)
    : FormPage(parent), universe_(std::move(universe)), form_(faction) {
    // A bar that is always there keeps the page width steady when warnings appear or the asset
    // section opens.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    title_ = addTitle();

    notice_ = new StoredRecordNotice;
    column()->addWidget(notice_);

    buildIdentity();
    buildHomeworld();
    buildStats();
    buildTagsAndAssets();

    finishWithSaveButton();

    connectInputs();
    display();
}

FactionEditingView::~FactionEditingView() = default;

void FactionEditingView::buildIdentity() {
    addHeading(tr("Identity"));
    auto* row = new QWidget;
    auto* layout = new FlowLayout(row, 8, 6);
    name_ = new QLineEdit;
    name_->setPlaceholderText(tr("Faction name"));
    name_->setAccessibleName(tr("Faction name"));
    name_->setMinimumWidth(320);
    layout->addWidget(name_);
    short_ = new QLineEdit;
    short_->setPlaceholderText(tr("Short"));
    short_->setAccessibleName(tr("Short name"));
    short_->setFixedWidth(100);
    layout->addWidget(short_);
    category_ = new QComboBox;
    category_->setAccessibleName(tr("Category"));
    for (FactionCategory c : allFactionCategories())
        category_->addItem(toQString(TextServices::capitalized(toString(c))), static_cast<int>(c));
    auto* categoryLabel = new QLabel(tr("Category"));
    categoryLabel->setBuddy(category_);
    // Label and picker share one box, so the flow layout handles them as a single item and cannot
    // wrap between them. The color pair below is built the same way.
    auto* categoryBox = new QWidget;
    auto* categoryLayout = new QHBoxLayout(categoryBox);
    categoryLayout->setContentsMargins(0, 0, 0, 0);
    categoryLayout->addWidget(categoryLabel);
    categoryLayout->addWidget(category_);
    layout->addWidget(categoryBox);
    color_ = new FactionColorPicker;
    color_->setAccessibleName(tr("Color"));
    auto* colorLabel = new QLabel(tr("Color"));
    colorLabel->setBuddy(color_);
    auto* colorBox = new QWidget;
    auto* colorLayout = new QHBoxLayout(colorBox);
    colorLayout->setContentsMargins(0, 0, 0, 0);
    colorLayout->addWidget(colorLabel);
    colorLayout->addWidget(color_);
    layout->addWidget(colorBox);
    column()->addWidget(row);

    auto* background = new QFrame;
    // The style rule selects by this name, so the background and rounded corners apply to the
    // frame and are not inherited by the editor inside it.
    background->setObjectName(QStringLiteral("descriptionBackground"));
    // HexArgb writes the color as #AARRGGBB, which keeps its transparency in the style sheet.
    background->setStyleSheet(QStringLiteral("#descriptionBackground { background: %1; border-radius: 8px; }")
                                  .arg(Theme::color(ThemeColor::parameterBackground).name(QColor::HexArgb)));
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(8, 8, 8, 8);
    description_ = new QPlainTextEdit;
    description_->setPlaceholderText(tr("Description"));
    description_->setAccessibleName(tr("Description"));
    description_->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next field instead of putting a tab character in the description.
    description_->setTabChangesFocus(true);
    // The editor and its viewport paint no background, otherwise they would cover the rounded
    // frame behind them.
    description_->viewport()->setAutoFillBackground(false);
    description_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    QFont larger = description_->font();
    // A quarter larger than the default: 12 points become 15.
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    description_->setFont(larger);
    backgroundLayout->addWidget(description_);
    // With margins of 8 above and below, 84 pixels are left for the editor; longer text scrolls
    // inside it.
    background->setFixedHeight(100);
    column()->addWidget(background);
}

void FactionEditingView::buildHomeworld() {
    homeworldLine_ = new QLabel;
    // The line can contain names from the data, so markup characters in it are to be shown as
    // typed.
    homeworldLine_->setTextFormat(Qt::PlainText);
    addWidget(homeworldLine_, 5);
    homeworldMenu_ = new QPushButton;
    homeworldMenu_->setAccessibleName(tr("Homeworld system"));
    homeworldMenu_->setToolTip(tr("Take the hex of a system"));
    addWidget(homeworldMenu_);
    // The callback holds a plain pointer and does not keep the universe alive; the universe_
    // member does that.
    const auto source = [u = universe_.get()]() -> const VelmariUniverse& { return *u; };
    // Built without its own systems button, since homeworldMenu_ opens that menu instead.
    coordinates_ = new HexPositionFieldsView(source, nullptr, /*withSystemsButton=*/false);
    addWidget(coordinates_, 4);
}

void FactionEditingView::buildStats() {
    addHeading(tr("Stats"));
    auto* row = new QWidget;
    auto* layout = new FlowLayout(row, 40, 6);
    forceLabel_ = new QLabel;
    force_ = arrowsOnly(kRatingBounds, tr("Force"));
    layout->addWidget(labelledStepper(forceLabel_, force_));
    cunningLabel_ = new QLabel;
    cunning_ = arrowsOnly(kRatingBounds, tr("Cunning"));
    layout->addWidget(labelledStepper(cunningLabel_, cunning_));
    wealthLabel_ = new QLabel;
    wealth_ = arrowsOnly(kRatingBounds, tr("Wealth"));
    layout->addWidget(labelledStepper(wealthLabel_, wealth_));
    hpLabel_ = new QLabel;
    // The range 0 to 0 is a placeholder until refreshDerived() sets the real maximum, which is not
    // known before the form is read.
    hp_ = arrowsOnly(BoundedNumber{0, 0, 1}, tr("HP"));
    layout->addWidget(labelledStepper(hpLabel_, hp_));
    fullHP_ = new QPushButton(tr("Full HP"));
    layout->addWidget(fullHP_);
    column()->addWidget(row);

    income_ = makeCaption();
    maintenance_ = makeCaption();
    addRow({income_, maintenance_}, 40);

    credits_ = numberField(tr("Credits"));
    xp_ = numberField(tr("XP"));
    auto* creditsLabel = new QLabel(tr("Credits"));
    creditsLabel->setBuddy(credits_);
    auto* xpLabel = new QLabel(tr("XP"));
    xpLabel->setBuddy(xp_);
    // The credits label and field take positions 0 and 1. The gap of 40 then goes to 2, the XP
    // label to 3 and its field to 4, so these indexes must change together if the row does.
    QHBoxLayout* credits = addRow({creditsLabel, credits_}, 6);
    credits->insertSpacing(2, 40);
    credits->insertWidget(3, xpLabel);
    credits->insertWidget(4, xp_);
}

void FactionEditingView::buildTagsAndAssets() {
    addHeading(tr("Tags"));
    tagsButton_ = new QToolButton;
    tagsButton_->setText(tr("Tags"));
    tagsButton_->setPopupMode(QToolButton::InstantPopup);
    tagsButton_->setFixedWidth(120);
    tagsMenu_ = new QMenu(tagsButton_);
    tagsButton_->setMenu(tagsMenu_);
    // Filled on each opening, so the check marks follow form_ without being updated on every
    // change.
    connect(tagsMenu_, &QMenu::aboutToShow, this, &FactionEditingView::fillTagsMenu);
    tagsSummary_ = makeCaption();
    tagsSummary_->setTextFormat(Qt::PlainText);
    addRow({tagsButton_, tagsSummary_}, 8);

    addHeading(tr("Assets"));
    warnings_ = new QWidget;
    warningsLayout_ = new QVBoxLayout(warnings_);
    warningsLayout_->setContentsMargins(0, 0, 0, 0);
    warningsLayout_->setSpacing(2);
    column()->addWidget(warnings_);
    noAssets_ = makeCaption(tr("No assets"));
    addWidget(noAssets_);
    assetList_ = new AssetRowList;
    assetList_->setAccessibleName(tr("Assets"));
    column()->addWidget(assetList_);
    connect(assetList_, &AssetRowList::deleteRowRequested, this, &FactionEditingView::deleteAsset);

    addAsset_ = new CollapsibleSection(tr("Add Asset"));
    // The asset form keeps a reference to form_.assetForm, so both views see the same values. The
    // callback reads form_ when the menu is filled, which lets the labels reflect ratings that are
    // not saved yet.
    assetForm_ = new FactionAssetFormView(
        form_.assetForm, *universe_, [this](const AssetTemplate& t) { return form_.templateMenuLabel(t); });
    addAsset_->setContent(assetForm_);
    addAsset_->setExpanded(false);
    addWidget(addAsset_, 5);
    // The asset is added before anything is redrawn. Then the asset form shows its new state, its
    // name field takes the focus for the next entry, and showAssets() updates the list and the
    // derived texts.
    connect(assetForm_, &FactionAssetFormView::addRequested, this, [this] {
        form_.addAsset(*universe_);
        assetForm_->display();
        assetForm_->nameField()->setFocus();
        showAssets();
    });
}

// Handlers store the new value first and call refreshDerived() second, because that function reads
// form_ alone. Fields without that call, such as the short name, credits and XP, are just stored.
void FactionEditingView::connectInputs() {
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.name = text.toStdString();
        refreshDerived();
    });
    connect(short_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.short_ = text.toStdString(); });
    connect(category_, &QComboBox::activated, this, [this](int index) {
        form_.category = static_cast<FactionCategory>(category_->itemData(index).toInt());
    });
    connect(color_, &FactionColorPicker::colorChosen, this,
            [this](FactionColor entry) { form_.color = entry; });
    // Unlike textEdited, textChanged also fires when the program sets the text, so display() has
    // to block it while filling the editor.
    connect(description_, &QPlainTextEdit::textChanged, this,
            [this] { form_.description = description_->toPlainText().toStdString(); });
    // The button has no menu of its own; coordinates_ opens its systems menu for it.
    connect(homeworldMenu_, &QPushButton::clicked, this,
            [this] { coordinates_->openSystemsMenu(homeworldMenu_); });
    connect(coordinates_, &HexPositionFieldsView::hexEdited, this, [this](GalacticCoordinates hex) {
        form_.homeworld = hex;
        refreshDerived();
    });
    // One handler serves four steppers, with a member pointer naming the target: rating(force_,
    // &FactionForm::force) stores into form_.force. The inner lambda copies that pointer, because
    // this helper is gone when the signals arrive.
    const auto rating = [this](NumberStepper* stepper, std::int64_t FactionForm::*field) {
        connect(stepper, &NumberStepper::valueEdited, this, [this, field](qint64 v) {
            form_.*field = v;
            refreshDerived();
        });
    };
    rating(force_, &FactionForm::force);
    rating(cunning_, &FactionForm::cunning);
    rating(wealth_, &FactionForm::wealth);
    rating(hp_, &FactionForm::hp);
    // No full display() is needed, since refreshDerived() also writes the HP stepper.
    connect(fullHP_, &QPushButton::clicked, this, [this] {
        form_.setFullHP();
        refreshDerived();
    });
    connect(credits_, &NumberStepper::valueEdited, this, [this](qint64 v) { form_.credits = v; });
    connect(xp_, &NumberStepper::valueEdited, this, [this](qint64 v) { form_.xp = v; });
    connect(notice_->reloadButton(), &QPushButton::clicked, this, &FactionEditingView::reload);
    connect(saveButton(), &QPushButton::clicked, this, &FactionEditingView::save);
    // Return can arrive while saving is not possible; save() handles that case itself.
    connect(name_, &QLineEdit::returnPressed, this, &FactionEditingView::save);
    // The hex texts and the scale of technology levels follow the universe's systems.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        // Other universe changes are ignored here. A change to the stored faction is reported
        // separately through selectedRecordChanged().
        if (change.containsAny(
                {UniverseField::data, UniverseField::sectors, UniverseField::locationShowsSectorCode})) {
            refreshDerived();
            // A collapsed asset form can wait: its showEvent() runs display() when the section is
            // opened.
            if (addAsset_->isExpanded())
                assetForm_->display();
        }
    });
}

QFrame* FactionEditingView::notice() const {
    return notice_;
}

QLabel* FactionEditingView::noticeText() const {
    return notice_->text();
}

QPushButton* FactionEditingView::reloadButton() const {
    return notice_->reloadButton();
}

QListWidget* FactionEditingView::assetList() const {
    return assetList_;
}

// The switch has no default, so a compiler can warn when a new category is added. The return after
// it covers a value outside the enum and falls back to force.
NumberStepper* FactionEditingView::ratingStepper(AssetCategory rating) const {
    switch (rating) {
        case AssetCategory::cunning:
            return cunning_;
        case AssetCategory::force:
            return force_;
        case AssetCategory::wealth:
            return wealth_;
    }
    return force_;
}

// Must pair each category with the label that stands beside the stepper from ratingStepper().
QLabel* FactionEditingView::ratingLabel(AssetCategory rating) const {
    switch (rating) {
        case AssetCategory::cunning:
            return cunningLabel_;
        case AssetCategory::force:
            return forceLabel_;
        case AssetCategory::wealth:
            return wealthLabel_;
    }
    return forceLabel_;
}

// Overwrites the widgets but not form_. HP is not set here, because its limits have to be set
// first; that happens in refreshDerived(), called through showAssets().
void FactionEditingView::display() {
    setIfDifferent(name_, form_.name);
    setIfDifferent(short_, form_.short_);
    {
        const QSignalBlocker blocker(category_);
        category_->setCurrentIndex(category_->findData(static_cast<int>(form_.category)));
    }
    color_->setColor(form_.color);
    // Setting equal text would still reset the cursor and the undo history, so the texts are
    // compared first.
    if (description_->toPlainText().toStdString() != form_.description) {
        // Without the blocker, setPlainText() would trigger the textChanged handler and write the
        // description back into the form it came from.
        const QSignalBlocker blocker(description_);
        description_->setPlainText(toQString(form_.description));
    }
    coordinates_->setHex(form_.homeworld);
    force_->setValue(form_.force);
    cunning_->setValue(form_.cunning);
    wealth_->setValue(form_.wealth);
    credits_->setValue(form_.credits);
    xp_->setValue(form_.xp);
    assetForm_->display();
    showAssets();
    showNotice();
}

// Recomputes everything from form_ and universe_, so it can be called after any edit. It leaves
// the input fields alone apart from the HP stepper.
void FactionEditingView::refreshDerived() {
    title_->setText(toQString(form_.title()));
    homeworldLine_->setText(toQString(form_.homeworldLine(*universe_)));
    const QString menuTitle = toQString(form_.homeworldMenuTitle(*universe_));
    // The tooltip carries the whole title, while the button text is cut to 360 pixels. Cutting in
    // the middle keeps both the beginning and the end readable.
    homeworldMenu_->setToolTip(displayedText(menuTitle));
    homeworldMenu_->setText(
        plainMenuText(elidedText(menuTitle, homeworldMenu_->fontMetrics(), 360, Qt::ElideMiddle)));
    forceLabel_->setText(toQString(form_.ratingLabel(AssetCategory::force)));
    cunningLabel_->setText(toQString(form_.ratingLabel(AssetCategory::cunning)));
    wealthLabel_->setText(toQString(form_.ratingLabel(AssetCategory::wealth)));
    // The limits go first, so that the value is set against the current maximum. On first display
    // with a maximum of 15 and 15 HP, the range grows from 0–0 to 0–15 before 15 is set.
    hp_->setBounds(BoundedNumber{0, form_.maxHP(), 1});
    hp_->setValue(form_.hp);
    hpLabel_->setText(toQString(form_.hpLabel()));
    income_->setText(toQString(form_.incomeText()));
    maintenance_->setText(toQString(form_.maintenanceText()));
    tagsSummary_->setText(toQString(form_.tagsSummary()));

    // takeAt() hands over the layout item but does not delete its widget, so both are deleted
    // here. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = warningsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QColor orange(230, 126, 0);
    for (const std::string& warning : form_.categoryWarnings()) {
        // The label is rich text because the glyph needs the icon font. The warning is escaped, so
        // a "<" in a name appears as typed, and passing all three values in one arg() call keeps a
        // "%1" inside the warning from being replaced.
        auto* line = new QLabel(QStringLiteral("<span style=\"font-family:'%1'\">%2</span> %3")
                                    .arg(Icons::font(12).family(), Icons::glyph("exclamationmark.triangle"),
                                         toQString(warning).toHtmlEscaped()));
        QFont caption = line->font();
        // A tenth smaller than the normal text: 13 points become 11.7.
        caption.setPointSizeF(caption.pointSizeF() * 0.9);
        line->setFont(caption);
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, orange);
        line->setPalette(palette);
        warningsLayout_->addWidget(line);
    }
    // Counted after the rebuild, so an empty box takes no room between the heading and the list.
    warnings_->setVisible(warningsLayout_->count() > 0);

    showSaveButton(form_);
}

// Exactly one of the list and the "No assets" caption is made visible. Ends with refreshDerived(),
// so callers that change the assets need no separate call for the totals and warnings.
void FactionEditingView::showAssets() {
    assetList_->setRows(form_.assetRows());
    noAssets_->setVisible(form_.assets.empty());
    assetList_->setVisible(!form_.assets.empty());
    refreshDerived();
}

// The row is used as the index into the form's assets, so the list must keep their order. A
// negative row means there is nothing to delete; cast to size_t, -1 would become a huge index.
void FactionEditingView::deleteAsset(int row) {
    if (row < 0)
        return;
    form_.removeAsset(static_cast<std::size_t>(row));
    showAssets();
}

void FactionEditingView::fillTagsMenu() {
    tagsMenu_->clear();
    for (const auto& item : form_.tagMenu()) {
        QAction* action = tagsMenu_->addAction(toQString(item.text));
        action->setCheckable(true);
        action->setChecked(item.chosen);
        // Copied because the loop's item no longer exists when the action is triggered.
        const FactionTag tag = item.tag;
        // triggered comes from the user, not from setChecked() above. The handler toggles the tag
        // in form_ and ignores the action's own check mark, which is set anew at the next opening.
        connect(action, &QAction::triggered, this, [this, tag] {
            form_.toggleTag(tag);
            refreshDerived();
        });
    }
}

void FactionEditingView::selectedRecordChanged() {
    showNotice();
}

// Compares the form with the universe at this moment, so it has to run again after a save, a
// reload or an outside change. The second argument is true for changedElsewhere alone.
void FactionEditingView::showNotice() {
    const FactionForm::StoredRecord state = form_.storedRecord(*universe_);
    notice_->tell(FactionForm::storedRecordNotice(state), state == FactionForm::StoredRecord::changedElsewhere);
}

// If the form could not be reloaded, the widgets keep the current entries. The notice is brought
// up to date in both cases.
void FactionEditingView::reload() {
    if (form_.reload(*universe_))
        display();
    showNotice();
}

// When saving is not allowed, nothing on the page is touched. Otherwise the form may have changed
// during the save, so it is shown in full again.
void FactionEditingView::save() {
    const Saved saved = saveForm(form_, *universe_);
    if (saved == Saved::notAllowed)
        return;
    display();
    // A cleared form waits for the next faction; keep the keyboard in it.
    if (saved == Saved::cleared) {
        // After a save the user may be far down the page, so the name field is also scrolled into
        // view.
        name_->setFocus();
        ensureWidgetVisible(name_);
    }
}

}  // namespace orv
