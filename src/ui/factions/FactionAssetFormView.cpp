/*
 * Lets the user fill in one new asset whose values live in a FactionAssetForm owned by the caller,
 * not in the widgets. Edit handlers write straight into form_, and display() copies form_ back
 * into the widgets, so code that changes the form has to call display() afterwards. refreshState()
 * is the lighter step for what depends on the values: the base-of-influence caption and the add
 * button. Adding is only announced through addRequested(), which carries no data; the receiver
 * reads the shared form. The form and the universe are held by reference and must stay valid while
 * the view is in use.
 */
#include "ui/factions/FactionAssetFormView.h"

#include "core/util/BoundedNumber.h"
#include "ui/app/FormPage.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace orv {

namespace {

constexpr int kFieldWidth = 320;

// The placeholder doubles as the accessible name, which matters for the name field: it has no
// label in front of it.
QLineEdit* textField(const QString& placeholder) {
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(placeholder);
    field->setMinimumWidth(kFieldWidth);
    return field;
}

// The range includes both ends and the step is 1. The width of 80 is a default that a caller can
// replace, as the cost field does.
NumberStepper* stepper(std::int64_t minimum, std::int64_t maximum, const QString& name) {
    auto* s = new NumberStepper(BoundedNumber{minimum, maximum, 1});
    s->setFixedWidth(80);
    s->setAccessibleName(name);
    return s;
}

// Looks the entry up by its item data, so the order of the list does not matter. If no entry holds
// the value, findData() gives -1 and the picker shows no selection.
void select(QComboBox* picker, int value) {
    const QSignalBlocker blocker(picker);
    picker->setCurrentIndex(picker->findData(value));
}

// Leaves the field alone when the text already matches, because QLineEdit::setText() would move
// the cursor and drop the undo history even for equal text.
void setText(QLineEdit* field, const std::string& text) {
    const QString shown = toQString(text);
    if (field->text() == shown)
        return;
    field->setText(shown);
    field->setCursorPosition(0);  // a long note shows its beginning
}

}  // namespace

// The widgets are created first, then connected, and display() comes last because it touches
// nearly all of them. templateLabel is kept and called again whenever the standard-asset menu is
// filled.
FactionAssetFormView::FactionAssetFormView(FactionAssetForm& form, const VelmariUniverse& universe,
                                           std::function<std::string(const AssetTemplate&)> templateLabel,
                                           QWidget* parent)
    : QWidget(parent), form_(form), universe_(universe), templateLabel_(std::move(templateLabel)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(25, 4, 0, 4);
    column->setSpacing(8);

    standardAsset_ = new QToolButton;
    standardAsset_->setText(tr("Standard Asset\u2026"));
    // The button has no action of its own, so a click opens the menu at once.
    standardAsset_->setPopupMode(QToolButton::InstantPopup);
    standardAsset_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    standardAsset_->setFixedWidth(160);
    // QToolButton::setMenu() does not take ownership; the menu is deleted with the button because
    // the button is its parent.
    menu_ = new QMenu(standardAsset_);
    standardAsset_->setMenu(menu_);
    // The labels follow the ratings as they stand when the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &FactionAssetFormView::fillStandardAssetMenu);
    column->addWidget(standardAsset_, 0, Qt::AlignLeft);

    name_ = textField(tr("Name"));
    column->addWidget(name_, 0, Qt::AlignLeft);

    auto* fields = new QFormLayout;
    fields->setContentsMargins(5, 0, 0, 0);
    // Keeps the fields at their own widths instead of stretching them across the page.
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fields->setLabelAlignment(Qt::AlignLeft);
    category_ = new QComboBox;
    category_->setAccessibleName(tr("Category"));
    // The enum value travels as item data; the handler and select() both rely on it rather than on
    // the index.
    for (AssetCategory c : allAssetCategories())
        category_->addItem(toQString(categoryText(c)), static_cast<int>(c));
    fields->addRow(tr("Category"), category_);
    type_ = new QComboBox;
    type_->setAccessibleName(tr("Type"));
    for (AssetType t : allAssetTypes())
        type_->addItem(toQString(displayName(t)), static_cast<int>(t));
    fields->addRow(tr("Type"), type_);
    baseCaption_ = makeCaption(QString::fromUtf8(FactionAssetForm::kBaseOfInfluenceCaption));
    baseCaption_->setWordWrap(true);
    // A fixed box: the form lays out its rows once, while this caption is hidden.
    constexpr int kCaptionWidth = 420;
    // Measures the caption wrapped at 420 pixels in a rectangle tall enough not to limit it, then
    // adds 4 pixels of slack. A text that wraps to a height of 48 gets a box of 420 by 52.
    baseCaption_->setFixedSize(kCaptionWidth, baseCaption_->fontMetrics()
                                                      .boundingRect(QRect(0, 0, kCaptionWidth, 1000),
                                                                    Qt::TextWordWrap, baseCaption_->text())
                                                      .height() +
                                                  4);
    fields->addRow(baseCaption_);
    // Stays empty here: the levels on offer depend on the universe, so display() fills the list
    // each time.
    tl_ = new QComboBox;
    tl_->setAccessibleName(tr("Tech Level"));
    fields->addRow(tr("Tech Level"), tl_);
    hp_ = stepper(0, FactionAssetForm::kMaxHPMaximum, tr("Max HP"));
    fields->addRow(tr("Max HP:"), hp_);
    // Takes the full 64-bit range, negative costs included. The arrows are hidden, so the number
    // is typed, and the width of 100 replaces the 80 set by stepper().
    cost_ = stepper(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                    tr("Cost"));
    cost_->setStepButtonsVisible(false);
    cost_->setFixedWidth(100);
    cost_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addRow(tr("Cost"), cost_);
    maintenance_ = stepper(0, FactionAssetForm::kMaintenanceMaximum, tr("Maintenance"));
    auto* maintenanceRow = new QHBoxLayout;
    maintenanceRow->addWidget(maintenance_);
    maintenanceRow->addWidget(new QLabel(tr("FacCred/turn")));
    maintenanceRow->addStretch(1);
    fields->addRow(tr("Maintenance:"), maintenanceRow);
    rating_ =
        stepper(FactionAssetForm::kRatingMinimum, FactionAssetForm::kRatingMaximum, tr("Rating required"));
    fields->addRow(tr("Rating required:"), rating_);
    stealthed_ = new QCheckBox(tr("Stealthed"));
    fields->addRow(stealthed_);
    permission_ = new QCheckBox(tr("Needs government permission"));
    fields->addRow(permission_);
    attack_ = textField(tr("Attack"));
    fields->addRow(tr("Attack"), attack_);
    counter_ = textField(tr("Counter"));
    fields->addRow(tr("Counter"), counter_);
    note_ = textField(tr("Note"));
    fields->addRow(tr("Note"), note_);
    column->addLayout(fields);

    add_ = new QPushButton(tr("Add Asset"));
    auto* addRow = new QHBoxLayout;
    addRow->setContentsMargins(5, 0, 0, 0);
    addRow->addWidget(add_);
    addRow->addStretch(1);
    column->addLayout(addRow);

    // textEdited reports typing but not setText(), so display() can write the field without coming
    // back here. The add button is checked again after each edit of the name.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.name = text.toStdString();
        refreshState();
    });
    // Return does not go through the add button, so its disabled state gives no protection here
    // and canAdd() has to be asked again.
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (form_.canAdd())
            Q_EMIT addRequested();
    });
    connect(category_, &QComboBox::activated, this, [this](int index) {
        form_.category = static_cast<AssetCategory>(category_->itemData(index).toInt());
    });
    // activated reports a choice by the user, not setCurrentIndex(). The type also needs
    // refreshState(), since the caption may have to appear or go.
    connect(type_, &QComboBox::activated, this, [this](int index) {
        form_.type = static_cast<AssetType>(type_->itemData(index).toInt());
        refreshState();
    });
    connect(tl_, &QComboBox::activated, this,
            [this](int index) { form_.tl = static_cast<TechnologyLevel>(tl_->itemData(index).toInt()); });
    // The number, check box and remaining text handlers just store the value; they do not check
    // the caption or the add button again.
    connect(hp_, &NumberStepper::valueEdited, this, [this](qint64 v) { form_.hp = v; });
    connect(cost_, &NumberStepper::valueEdited, this, [this](qint64 v) { form_.cost = v; });
    connect(maintenance_, &NumberStepper::valueEdited, this, [this](qint64 v) { form_.maintenance = v; });
    connect(rating_, &NumberStepper::valueEdited, this, [this](qint64 v) { form_.ratingRequired = v; });
    connect(stealthed_, &QCheckBox::clicked, this, [this](bool on) { form_.stealthed = on; });
    connect(permission_, &QCheckBox::clicked, this, [this](bool on) { form_.requiresPermission = on; });
    connect(attack_, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.attack = t.toStdString(); });
    connect(counter_, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.counter = t.toStdString(); });
    connect(note_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.note = t.toStdString(); });
    connect(add_, &QPushButton::clicked, this, [this] {
        if (form_.canAdd())
            Q_EMIT addRequested();
    });

    display();
}

// Makes one submenu per section and asks templateLabel_ for each entry's text, so the labels are
// as fresh as this call.
void FactionAssetFormView::fillStandardAssetMenu() {
    menu_->clear();
    for (const auto& section : FactionAssetForm::standardAssetMenu()) {
        QMenu* sub = menu_->addMenu(toQString(section.title));
        for (const AssetTemplate* t : section.templates) {
            // The action keeps the pointer t beyond this loop, so the templates have to outlive
            // the menu entries. The section that lists them is needed only while the menu is
            // filled.
            sub->addAction(plainMenuText(toQString(templateLabel_(*t))), this, [this, t] {
                // Applying the template changes form_ alone; without display() the fields would go
                // on showing the old values.
                form_.applyTemplate(*t, universe_);
                display();
            });
        }
    }
}

void FactionAssetFormView::display() {
    // Has to come before the picker is filled: the level is looked up among the universe's options
    // below, and one outside them would leave the picker blank.
    form_.alignTLToScale(universe_);
    setText(name_, form_.name);
    select(category_, static_cast<int>(form_.category));
    select(type_, static_cast<int>(form_.type));
    {
        // Clearing and refilling moves the current index several times; the blocker keeps those
        // passing states from being signalled.
        const QSignalBlocker blocker(tl_);
        tl_->clear();
        for (TechnologyLevel level : FactionAssetForm::techLevelOptions(universe_))
            tl_->addItem(toQString(toString(level)), static_cast<int>(level));
        tl_->setCurrentIndex(tl_->findData(static_cast<int>(form_.tl)));
    }
    hp_->setValue(form_.hp);
    cost_->setValue(form_.cost);
    maintenance_->setValue(form_.maintenance);
    rating_->setValue(form_.ratingRequired);
    stealthed_->setChecked(form_.stealthed);
    permission_->setChecked(form_.requiresPermission);
    setText(attack_, form_.attack);
    setText(counter_, form_.counter);
    setText(note_, form_.note);
    refreshState();
}

// Reads form_ rather than the widgets, so a handler must store its value before calling this.
void FactionAssetFormView::refreshState() {
    baseCaption_->setVisible(form_.showsBaseOfInfluenceCaption());
    add_->setEnabled(form_.canAdd());
}

// Also catches up with scale changes made while the form was hidden, when the editor does not
// refresh it. Showing it repeatedly loses no input, because edits are already in form_.
void FactionAssetFormView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    display();  // the tech-level picker comes on screen: align the level to the scale
}

}  // namespace orv
