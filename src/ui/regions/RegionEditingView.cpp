/*
 * Connects a region form's widgets to form_, where all edits collect until save passes it to
 * saveForm with the universe. An anchor is prepared from a hex and a corner, then added to an
 * ordered list that can be reordered or thinned out. Handlers change the form first and then call
 * display for single values or showAnchors for the list, and neither of these writes to the form.
 * When the universe's data changes, only the system names and the list are refreshed, so unsaved
 * input stays.
 */
#include "ui/regions/RegionEditingView.h"

#include "core/universe/VelmariUniverse.h"
#include "ui/app/EditableRowList.h"
#include "ui/app/FactionColorPicker.h"
#include "ui/app/Icons.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/regions/CornerDiagram.h"
#include "ui/regions/HexPositionFieldsView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

RegionEditingView::RegionEditingView(std::shared_ptr<VelmariUniverse> universe,
                                     const std::optional<Region>& region, QWidget* parent)
    : FormPage(parent), universe_(std::move(universe)), form_(region) {
    // Both hex field views get a copy of this function. It goes through universe_ because the
    // constructor's argument is already moved from, and its raw pointer relies on the view's
    // shared ownership.
    const auto source = [u = universe_.get()]() -> const VelmariUniverse& { return *u; };
    title_ = addTitle();

    addHeading(tr("Name"));
    name_ = new QLineEdit;
    name_->setPlaceholderText(tr("Region name"));
    name_->setFixedWidth(300);
    addWidget(name_);

    color_ = new FactionColorPicker;
    color_->setFixedWidth(220);
    closed_ = new QCheckBox(tr("Background"));
    auto* colorLabel = new QLabel(tr("Color"));
    colorLabel->setBuddy(color_);
    auto* colorRow = addRow({colorLabel, color_}, 8, 5);
    // The label and the picker take places 0 and 1 of the row, so the gap goes in at 2 and the
    // check box at 3.
    colorRow->insertSpacing(2, 24);
    colorRow->insertWidget(3, closed_);

    addHeading(tr("Anchors"));
    pendingAnchor_ = new QLabel;
    pendingAnchor_->setForegroundRole(QPalette::PlaceholderText);
    addWidget(pendingAnchor_);
    anchorFields_ = new HexPositionFieldsView(source);
    addWidget(anchorFields_);

    auto* cornerColumn = new QWidget;
    auto* cornerLayout = new QVBoxLayout(cornerColumn);
    cornerLayout->setContentsMargins(0, 0, 0, 0);
    auto* cornerRow = new QHBoxLayout;
    cornerLabel_ = new QLabel;
    cornerLabel_->setText(tr("Corner:"));
    // The stepper works in the numbers shown to the user; the form converts between these and its
    // own corner.
    corner_ =
        new NumberStepper(BoundedNumber{RegionForm::kShownCornerMinimum, RegionForm::kShownCornerMaximum, 1});
    corner_->setAccessibleName(tr("Corner"));
    corner_->setMinimumWidth(52);
    cornerLabel_->setBuddy(corner_);
    cornerRow->addWidget(cornerLabel_);
    cornerRow->addWidget(corner_);
    cornerRow->addStretch(1);
    cornerLayout->addLayout(cornerRow);
    addAnchor_ = new QPushButton(Icons::icon("plus"), tr("Add Anchor"));
    cornerLayout->addWidget(addAnchor_, 0, Qt::AlignLeft);
    diagram_ = new CornerDiagram;
    addRow({cornerColumn, diagram_});

    noAnchors_ = makeCaption(QString::fromUtf8(RegionForm::kNoAnchorsText));
    addWidget(noAnchors_, 5);
    anchorList_ = new EditableRowList(3, true);
    anchorList_->setReorderable(true);
    anchorList_->setFixedHeight(180);
    anchorList_->setMinimumWidth(320);
    anchorList_->setAccessibleName(tr("Anchors"));
    addWidget(anchorList_);

    addHeading(tr("Name Label"));
    customLabel_ = new QCheckBox(tr("Custom label position"));
    addWidget(customLabel_);
    // A wrapper of its own lets display hide or show the label's position fields in one step.
    labelRow_ = new QWidget;
    auto* labelLayout = new QVBoxLayout(labelRow_);
    labelLayout->setContentsMargins(0, 0, 0, 0);
    labelFields_ = new HexPositionFieldsView(source);
    labelLayout->addWidget(labelFields_);
    addWidget(labelRow_);
    labelText_ = addCaption();

    finishWithSaveButton();

    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.name = text.toStdString(); });
    // The picker already shows the choice, so storing it is enough; the same goes for the name and
    // the background check box.
    connect(color_, &FactionColorPicker::colorChosen, this, [this](FactionColor c) { form_.color = c; });
    // clicked, unlike toggled, does not fire on setChecked, so display can set the box without
    // writing to the form.
    connect(closed_, &QCheckBox::clicked, this, [this](bool on) { form_.closed = on; });
    connect(anchorFields_, &HexPositionFieldsView::hexEdited, this, [this](GalacticCoordinates hex) {
        form_.anchorHex = hex;
        display();
    });
    // display brings the diagram and the pending anchor's text in line with the new corner.
    connect(corner_, &NumberStepper::valueEdited, this, [this](qint64 shown) {
        form_.setShownCorner(shown);
        display();
    });
    // The form builds the anchor from its stored hex and corner, so nothing has to be read from
    // the widgets here.
    connect(addAnchor_, &QPushButton::clicked, this, [this] {
        form_.addAnchor();
        showAnchors();
    });
    // A single row goes through the same removal as a selection, as a list of one.
    connect(anchorList_, &EditableRowList::deleteRowRequested, this, [this](int row) {
        form_.removeAnchors({static_cast<std::size_t>(row)});
        showAnchors();
    });
    connect(anchorList_, &EditableRowList::deleteRowsRequested, this, [this](const QList<int>& rows) {
        form_.removeAnchors(std::vector<std::size_t>(rows.begin(), rows.end()));
        showAnchors();
    });
    // The form carries out the move and showAnchors then refills the rows, so the number column
    // matches the new order.
    connect(anchorList_, &EditableRowList::moveRequested, this,
            [this](const QList<int>& rows, int destination) {
                form_.moveAnchors(std::vector<std::size_t>(rows.begin(), rows.end()),
                                  static_cast<std::size_t>(destination));
                showAnchors();
            });
    // Switching the custom position on or off also changes the label row's visibility and the
    // position text, hence the full display.
    connect(customLabel_, &QCheckBox::clicked, this, [this](bool on) {
        form_.useCustomLabel = on;
        display();
    });
    connect(labelFields_, &HexPositionFieldsView::hexEdited, this, [this](GalacticCoordinates hex) {
        form_.labelHex = hex;
        display();
    });
    connect(saveButton(), &QPushButton::clicked, this, &RegionEditingView::save);
    // Return bypasses the save button, so the form is asked here whether saving is possible.
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (form_.canSave())
            save();
    });
    // System names follow the universe's systems.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (!change.contains(UniverseField::data))
            return;
        // The label fields are refreshed even while hidden, so they name the right system when
        // they reappear.
        anchorFields_->refresh();
        labelFields_->refresh();
        showAnchors();
    });

    name_->setText(toQString(form_.name));
    display();
    showAnchors();
}

RegionEditingView::~RegionEditingView() = default;

// Copies the form's single values to the widgets; the anchor list is left to showAnchors. It can
// run from within a field's own edit signal, because the hex fields' setHex emits nothing.
void RegionEditingView::display() {
    title_->setText(toQString(form_.title()));
    // Rewriting the same text would throw the cursor to the end, so the field is left alone unless
    // the form's name differs.
    if (name_->text().toStdString() != form_.name)
        name_->setText(toQString(form_.name));
    color_->setColor(form_.color);
    closed_->setChecked(form_.closed);
    pendingAnchor_->setText(toQString(form_.pendingAnchorText()));
    anchorFields_->setHex(form_.anchorHex);
    corner_->setValue(form_.shownCorner());
    // The diagram takes the form's zero-based corner, not the shown one: corner 0 lights up the
    // dot labelled 1.
    diagram_->setSelected(form_.corner);
    customLabel_->setChecked(form_.useCustomLabel);
    labelRow_->setVisible(form_.useCustomLabel);
    labelFields_->setHex(form_.labelHex);
    labelText_->setText(toQString(form_.labelPositionText()));
    showSaveButton(form_);
}

// Refills the list from the form, one row of number, position and system name per anchor, matching
// the three columns the list was built with. With no anchors the caption takes the list's place.
void RegionEditingView::showAnchors() {
    std::vector<QStringList> rows;
    for (const auto& row : form_.anchorRows(*universe_))
        rows.push_back({toQString(row.number), toQString(row.text), toQString(row.systemName)});
    anchorList_->setRows(rows);
    noAnchors_->setVisible(rows.empty());
    anchorList_->setVisible(!rows.empty());
    // Adding or removing anchors can change whether the form may be saved, and these handlers do
    // not call display.
    saveButton()->setEnabled(form_.canSave());
}

// If the form may not be saved, nothing on screen changes. Otherwise values and anchors are both
// shown again, since a cleared form has to empty the fields as well as the list.
void RegionEditingView::save() {
    const Saved saved = saveForm(form_, *universe_);
    if (saved == Saved::notAllowed)
        return;
    // A cleared form waits for the next record; keep the keyboard in it.
    if (saved == Saved::cleared)
        name_->setFocus();
    display();
    showAnchors();
}

}  // namespace orv
