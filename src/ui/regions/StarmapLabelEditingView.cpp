/*
 * Edits one starmap label through a form object that holds the state, while the widgets only
 * mirror it. An input handler writes its value into form_, and display() then copies the whole
 * form back into the widgets, the caption and the preview. That round trip stays finite because
 * the text fields report only typed edits and the sliders are moved with their signals blocked.
 * Changes to the universe arrive by signal and refresh just the parts that depend on them. Saving
 * goes through saveForm(), whose result decides where the keyboard focus goes.
 */
#include "ui/regions/StarmapLabelEditingView.h"

#include "core/model/RoundToInt64.h"
#include "core/regions/editing/HexPositionFields.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/FactionColorPicker.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/regions/HexPositionFieldsView.h"
#include "ui/regions/LabelPreview.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace orv {

namespace {

QSlider* slider(int minimum, int maximum, const QString& name) {
    auto* s = new QSlider(Qt::Horizontal);
    s->setRange(minimum, maximum);
    s->setSingleStep(1);
    s->setPageStep(10);
    s->setFixedWidth(220);
    s->setAccessibleName(name);
    return s;
}

// A slider shows a stored value outside its range at its nearest end, without writing it back.
void place(QSlider* s, double value) {
    // Without the blocker setValue() would emit valueChanged, whose handler stores the slider's
    // rounded and clamped value in the form, so merely showing a label would alter it.
    const QSignalBlocker blocker(s);
    // Clamping happens in 64 bits, before the cast, so a huge value cannot wrap when narrowed to
    // int. On a slider from 0 to 100, a stored 140.4 rounds to 140 and is shown at 100.
    s->setValue(static_cast<int>(std::clamp<std::int64_t>(roundToInt64(value), s->minimum(), s->maximum())));
}

QLabel* valueLabel() {
    auto* label = new QLabel;
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setForegroundRole(QPalette::PlaceholderText);
    // Room for a long angle text is reserved up front, so the row does not shift as the number of
    // digits changes during a drag.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-180\u00B0 ")));
    return label;
}

}  // namespace

StarmapLabelEditingView::StarmapLabelEditingView(std::shared_ptr<VelmariUniverse> universe,
                                                 const std::optional<StarmapLabel>& label, QWidget* parent)
    : FormPage(parent), universe_(std::move(universe)), form_(label) {
    // Reads the member, not the parameter: universe has already been moved into universe_ and is
    // null by now.
    const auto source = [u = universe_.get()]() -> const VelmariUniverse& { return *u; };
    title_ = addTitle();

    addHeading(tr("Text"));
    text_ = new QLineEdit;
    text_->setPlaceholderText(tr("Label text"));
    text_->setFixedWidth(300);
    addWidget(text_);

    color_ = new FactionColorPicker;
    color_->setFixedWidth(220);
    auto* colorLabel = new QLabel(tr("Color"));
    colorLabel->setBuddy(color_);
    addRow({colorLabel, color_}, 8, 5);

    addHeading(tr("Category"));
    category_ = new QLineEdit;
    category_->setPlaceholderText(tr("Category (optional)"));
    category_->setFixedWidth(220);
    existing_ = new QToolButton;
    existing_->setText(tr("Existing"));
    existing_->setPopupMode(QToolButton::InstantPopup);
    existing_->setMinimumWidth(100);
    auto* existingMenu = new QMenu(existing_);
    existing_->setMenu(existingMenu);
    addRow({category_, existing_}, 12);

    auto* sizeLabel = new QLabel(tr("Size"));
    size_ = slider(StarmapLabelForm::kSizeMinimum, StarmapLabelForm::kSizeMaximum, tr("Size"));
    sizeLabel->setBuddy(size_);
    sizeText_ = valueLabel();
    addRow({sizeLabel, size_, sizeText_}, 20, 5);

    auto* angleLabel = new QLabel(tr("Angle"));
    angle_ = slider(StarmapLabelForm::kAngleMinimum, StarmapLabelForm::kAngleMaximum, tr("Angle"));
    angleLabel->setBuddy(angle_);
    angleText_ = valueLabel();
    auto* reset = new QPushButton(tr("Reset"));
    addRow({angleLabel, angle_, angleText_, reset}, 20, 5);
    // The two labels line up their sliders.
    const int labelWidth = std::max(sizeLabel->sizeHint().width(), angleLabel->sizeHint().width());
    sizeLabel->setFixedWidth(labelWidth);
    angleLabel->setFixedWidth(labelWidth);

    addHeading(tr("Position"));
    caption_ = new QLabel;
    caption_->setForegroundRole(QPalette::PlaceholderText);
    addWidget(caption_);
    position_ = new HexPositionFieldsView(source);
    addWidget(position_);

    addHeading(tr("Preview"));
    preview_ = new LabelPreview;
    addWidget(preview_);

    finishWithSaveButton();

    // textEdited fires for typing only, so the setText() calls in display() do not come back here.
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.text = text.toStdString();
        display();
    });
    // Return bypasses the save button, so the form is asked first whether it can be saved.
    connect(text_, &QLineEdit::returnPressed, this, [this] {
        if (form_.canSave())
            save();
    });
    connect(color_, &FactionColorPicker::colorChosen, this, [this](FactionColor c) {
        form_.color = c;
        display();
    });
    connect(category_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.category = text.toStdString(); });
    // The menu is refilled each time it opens, so it lists the categories in use at that moment.
    // Each action captures its own copy of the name, because the list being looped over is gone by
    // the time an action is chosen.
    connect(existingMenu, &QMenu::aboutToShow, this, [this, existingMenu] {
        existingMenu->clear();
        for (const std::string& category : StarmapLabelForm::existingCategories(*universe_)) {
            existingMenu->addAction(toQString(category), this, [this, category] {
                form_.category = category;
                display();
            });
        }
    });
    // valueChanged also fires for changes made in code, unlike textEdited. That is why display()
    // moves the sliders through place().
    connect(size_, &QSlider::valueChanged, this, [this](int value) {
        form_.size = value;
        display();
    });
    connect(angle_, &QSlider::valueChanged, this, [this](int value) {
        form_.angleDegrees = value;
        display();
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        form_.resetAngle();
        display();
    });
    connect(position_, &HexPositionFieldsView::hexEdited, this, [this](GalacticCoordinates hex) {
        form_.position = hex;
        display();
    });
    connect(saveButton(), &QPushButton::clicked, this, &StarmapLabelEditingView::save);
    // The two tests are independent, since one change can carry both fields. New data can affect
    // the position fields and the caption; changed labels affect only whether there are categories
    // to offer.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (change.contains(UniverseField::data)) {
            position_->refresh();
            display();
        }
        if (change.contains(UniverseField::starmapLabels))
            showCategories();
    });

    // display() touches nearly every widget, so it can first run only after all of them have been
    // created.
    display();
    showCategories();
}

StarmapLabelEditingView::~StarmapLabelEditingView() = default;

void StarmapLabelEditingView::display() {
    title_->setText(toQString(form_.title()));
    // Text is set only when it differs. setText() moves the cursor to the end, so an unconditional
    // call after each keystroke would make typing in the middle of a word impossible.
    if (text_->text().toStdString() != form_.text)
        text_->setText(toQString(form_.text));
    if (category_->text().toStdString() != form_.category)
        category_->setText(toQString(form_.category));
    color_->setColor(form_.color);
    place(size_, form_.size);
    sizeText_->setText(toQString(form_.sizeText()));
    place(angle_, form_.angleDegrees);
    angleText_->setText(toQString(form_.angleText()));
    caption_->setText(toQString(HexPositionFields::caption(*universe_, form_.position)));
    position_->setHex(form_.position);
    // The preview takes the angle from the form, not from the slider, so a stored angle outside
    // the slider's range is drawn as stored.
    preview_->present(toQString(form_.previewText()), form_.previewSize(), toQColor(form_.color),
                      form_.angleDegrees);
    showSaveButton(form_);
}

// Hides the button when no category exists, as its menu would open empty.
void StarmapLabelEditingView::showCategories() {
    existing_->setVisible(!StarmapLabelForm::existingCategories(*universe_).empty());
}

void StarmapLabelEditingView::save() {
    // A refused save leaves the form and the widgets as they were. Other results fall through to
    // display(), which is what empties the fields after the form was cleared.
    const Saved saved = saveForm(form_, *universe_);
    if (saved == Saved::notAllowed)
        return;
    // A cleared form waits for the next record; keep the keyboard in it.
    if (saved == Saved::cleared)
        text_->setFocus();
    display();
}

}  // namespace orv
