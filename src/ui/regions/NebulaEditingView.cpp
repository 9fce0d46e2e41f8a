/*
 * Binds the widgets of a nebula form to form_, which holds everything being edited until save
 * hands it to saveForm with the universe. Handlers write the user's input into the form and then
 * refresh what depends on it. display shows the single values and showHexes the list of added
 * hexes, so a change that touches both needs both calls. A data change in the universe only brings
 * the shown system names up to date and leaves the form's values alone.
 */
#include "ui/regions/NebulaEditingView.h"

#include "core/universe/VelmariUniverse.h"
#include "ui/app/EditableRowList.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/regions/HexPositionFieldsView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace orv {

NebulaEditingView::NebulaEditingView(std::shared_ptr<VelmariUniverse> universe,
                                     const std::optional<Nebula>& nebula, QWidget* parent)
    : FormPage(parent), universe_(std::move(universe)), form_(nebula) {
    // Reads universe_ because the parameter has been moved from. The raw pointer holds as long as
    // the view keeps its share of the universe.
    const auto source = [u = universe_.get()]() -> const VelmariUniverse& { return *u; };
    title_ = addTitle();

    addHeading(tr("Name"));
    name_ = new QLineEdit;
    name_->setPlaceholderText(tr("Nebula name"));
    name_->setFixedWidth(300);
    addWidget(name_);

    addHeading(tr("Type"));
    type_ = new QComboBox;
    type_->setFixedWidth(260);
    type_->setAccessibleName(tr("Type"));
    // The enum value travels as item data, so reading and setting the type do not depend on the
    // order of the entries.
    for (NebulaType t : allNebulaTypes())
        type_->addItem(toQString(displayName(t)), static_cast<int>(t));
    addWidget(type_);

    addHeading(tr("Hexes"));
    caption_ = new QLabel;
    caption_->setForegroundRole(QPalette::PlaceholderText);
    addWidget(caption_);
    hexFields_ = new HexPositionFieldsView(source);
    addWidget(hexFields_);
    addHex_ = new QPushButton(Icons::icon("plus"), tr("Add Hex"));
    addWidget(addHex_);

    noHexes_ = makeCaption(QString::fromUtf8(NebulaForm::kNoHexesText));
    addWidget(noHexes_, 5);
    hexList_ = new EditableRowList(2, false);
    hexList_->setFixedHeight(160);
    hexList_->setMinimumWidth(320);
    hexList_->setAccessibleName(tr("Hexes"));
    addWidget(hexList_);

    finishWithSaveButton();

    // textEdited fires for typing but not for setText, so display can write the name without
    // coming back here.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.name = text.toStdString(); });
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (form_.canSave())
            save();
    });
    connect(type_, &QComboBox::activated, this,
            [this](int index) { form_.type = static_cast<NebulaType>(type_->itemData(index).toInt()); });
    // The typed hex is only a candidate for the list, so display is enough: it updates the caption
    // and whether the hex can be added.
    connect(hexFields_, &HexPositionFieldsView::hexEdited, this, [this](GalacticCoordinates hex) {
        form_.typedHex = hex;
        display();
    });
    connect(addHex_, &QPushButton::clicked, this, [this] {
        form_.addHex();
        showHexes();
    });
    // The row number serves as an index into the form's hexes, so the list must be rebuilt after
    // each change to keep the two in step.
    connect(hexList_, &EditableRowList::deleteRowRequested, this, [this](int row) {
        form_.removeHexOfRow(static_cast<std::size_t>(row));
        showHexes();
    });
    connect(hexList_, &EditableRowList::deleteRowsRequested, this, [this](const QList<int>& rows) {
        form_.removeHexes(std::vector<std::size_t>(rows.begin(), rows.end()));
        showHexes();
    });
    connect(saveButton(), &QPushButton::clicked, this, &NebulaEditingView::save);
    // Changes that leave the universe's data alone cannot alter system names and are skipped.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (!change.contains(UniverseField::data))
            return;
        hexFields_->refresh();
        showHexes();
    });

    display();
    showHexes();
}

NebulaEditingView::~NebulaEditingView() = default;

// Writes the form's single values into the widgets and is meant to be repeatable after any edit.
void NebulaEditingView::display() {
    title_->setText(toQString(form_.title()));
    // Setting an equal text would still move the cursor to the end and drop the undo history, so
    // the name is written only when it differs.
    if (name_->text().toStdString() != form_.name)
        name_->setText(toQString(form_.name));
    {
        // Keeps the combo box from announcing a type set by code; its signals resume at the
        // closing brace.
        const QSignalBlocker blocker(type_);
        type_->setCurrentIndex(type_->findData(static_cast<int>(form_.type)));
    }
    caption_->setText(toQString(form_.caption()));
    hexFields_->setHex(form_.typedHex);
    addHex_->setEnabled(form_.canAddHex());
    showSaveButton(form_);
}

// Rebuilds the whole list from the form, with system names looked up in the universe now. Either
// the list or the caption about missing hexes is visible, never both. Adding and saving are asked
// of the form again, since the hexes have just changed.
void NebulaEditingView::showHexes() {
    std::vector<QStringList> rows;
    for (const auto& row : form_.hexRows(*universe_))
        rows.push_back({toQString(row.text), toQString(row.systemName)});
    hexList_->setRows(rows);
    noHexes_->setVisible(rows.empty());
    hexList_->setVisible(!rows.empty());
    addHex_->setEnabled(form_.canAddHex());
    saveButton()->setEnabled(form_.canSave());
}

// A refused save leaves the widgets untouched. After any other result both parts are shown again,
// because saving may have changed the form, as when it is cleared for the next record.
void NebulaEditingView::save() {
    const Saved saved = saveForm(form_, *universe_);
    if (saved == Saved::notAllowed)
        return;
    // A cleared form waits for the next record; keep the keyboard in it.
    if (saved == Saved::cleared)
        name_->setFocus();
    display();
    showHexes();
}

}  // namespace orv
