/*
 * Lets the user name a player and tie them to no Traveller, an existing one or a new one, with a
 * form object holding the state and the rules. The picker stores each choice as a text tag, which
 * tagOf() and choiceOf() translate in both directions. Changes to the campaign or the universe
 * rebuild the picker through fillPicker(), which may drop the selection, so refresh() has to
 * follow it. Confirming closes the dialog only when the form accepts the entry.
 */
#include "ui/campaign/NewPlayerSheet.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/AppContext.h"
#include "ui/app/ElidingComboBox.h"
#include "ui/app/FormPage.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/campaign/CampaignSheetParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace orv {

namespace {

// These tags share the picker's item data with Traveller ids written as text. Neither parses as a
// UUID, so they cannot be mistaken for an id.
const QString kNoneTag = QStringLiteral("none");
const QString kCreatedTag = QStringLiteral("new");

QString tagOf(const TravellerChoice& choice) {
    switch (choice.kind) {
        case TravellerChoice::Kind::existing:
            return toQString(choice.id.toString());
        case TravellerChoice::Kind::created:
            return kCreatedTag;
        case TravellerChoice::Kind::none:
            break;
    }
    return kNoneTag;
}

// Reverses tagOf(). Text that is neither the created tag nor a readable id, kNoneTag included,
// becomes none.
TravellerChoice choiceOf(const QString& tag) {
    if (tag == kCreatedTag)
        return TravellerChoice::created();
    if (const auto id = Uuid::parse(tag.toStdString()))
        return TravellerChoice::existing(*id);
    return TravellerChoice::none();
}

}  // namespace

NewPlayerSheet::NewPlayerSheet(AppContext& context, QWidget* parent)
    : QDialog(parent),
      form_(*context.gamemastering, *context.manager),
      playerName_(new QLineEdit),
      nameMessage_(new FieldMessageLabel),
      picker_(new ElidingComboBox(28)),
      newTraveller_(new QLineEdit) {
    setWindowTitle(toQString(NewPlayerForm::kTitle));
    setWindowModality(Qt::WindowModal);
    form_.reset();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(makeSheetTitle(NewPlayerForm::kTitle), 0, Qt::AlignHCenter);
    layout->addSpacing(12);

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(12);
    nameRow->addWidget(makeFieldLabel(NewPlayerForm::kPlayerNameLabel));
    nameRow->addWidget(playerName_, 1);
    layout->addLayout(nameRow);
    layout->addWidget(nameMessage_);
    layout->addSpacing(12);

    layout->addWidget(makeFieldLabel(NewPlayerForm::kTravellerLabel));
    layout->addWidget(picker_);
    newTraveller_->setPlaceholderText(toQString(NewPlayerForm::kNewTravellerLabel));
    newTraveller_->setAccessibleName(toQString(NewPlayerForm::kNewTravellerLabel));
    layout->addSpacing(4);
    layout->addWidget(newTraveller_);
    auto* note = new WrappingText;
    note->setText(toQString(NewPlayerForm::kTravellerNote));
    note->setColor(note->palette().color(QPalette::PlaceholderText));
    layout->addWidget(note);
    layout->addStretch(1);

    const SheetButtons buttons = makeSheetButtons(this, NewPlayerForm::kCancel, NewPlayerForm::kAdd);
    cancel_ = buttons.cancel;
    add_ = buttons.confirm;
    layout->addWidget(buttons.box);
    connect(add_, &QPushButton::clicked, this, &NewPlayerSheet::add);

    connect(playerName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setPlayerName(text.toStdString());
        refresh();
    });
    // activated fires only when the user chooses, so the setCurrentIndex() in fillPicker() does
    // not come back through picked().
    connect(picker_, &QComboBox::activated, this, &NewPlayerSheet::picked);
    connect(newTraveller_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.newTravellerName = text.toStdString();
        refresh();
    });
    // The offered Travellers follow the universe and the roster while the sheet is open.
    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange&) {
        fillPicker();
        refresh();
    });
    // The subscription belongs to one universe object, so it is kept in a member and renewed when
    // another universe becomes current. The lambda holds a reference to the context, which must
    // therefore outlive the sheet.
    auto watchUniverse = [this, &context] {
        universeConnection_ = context.manager->current()->changed.connect([this](const UniverseChange& change) {
            // Other universe changes do not affect the list, so they cause no rebuild.
            if (change.contains(UniverseField::travellers)) {
                fillPicker();
                refresh();
            }
        });
    };
    watchUniverse();
    connectSignal(this, context.manager->changed, [this, watchUniverse](ManagerField field) {
        if (field != ManagerField::current)
            return;
        // Moves the subscription to the new universe first, then rebuilds the list from it.
        watchUniverse();
        fillPicker();
        refresh();
    });

    setTabOrder(playerName_, picker_);
    setTabOrder(picker_, newTraveller_);
    setTabOrder(newTraveller_, cancel_);
    setTabOrder(cancel_, add_);

    sizeSheet(this, {500, 320}, {560, 360}, {1000, 1000});
    // The picker is filled first because that can reset the selection on which refresh() bases the
    // name field and the Add button.
    fillPicker();
    refresh();
    playerName_->setFocus();
}

int NewPlayerSheet::pickerRow(const TravellerChoice& choice) const {
    return picker_->findData(tagOf(choice));
}

void NewPlayerSheet::fillPicker() {
    // Clearing and refilling moves the current index several times; listeners to the picker are
    // spared these passing states.
    const QSignalBlocker quiet(picker_);
    picker_->clear();
    picker_->addItem(toQString(NewPlayerForm::kChoose), kNoneTag);
    const auto offered = form_.availableTravellers();
    // With two Travellers offered the rows are 0 the prompt, 1 the heading, 2 and 3 the Travellers
    // and 4 the create entry. With none offered the heading is left out and the create entry is
    // row 1.
    if (!offered.empty()) {
        picker_->addItem(toQString(NewPlayerForm::kExistingSection));
        if (auto* model = qobject_cast<QStandardItemModel*>(picker_->model())) {
            // The heading was just appended, so it is the last row. It carries no tag, which keeps
            // pickerRow() from finding it.
            QStandardItem* heading = model->item(picker_->count() - 1);
            heading->setFlags(Qt::NoItemFlags);  // a section heading, never chosen
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
        }
        for (const auto& traveller : offered)
            picker_->addItem(toQString(traveller.label), toQString(traveller.id.toString()));
    }
    picker_->addItem(toQString(NewPlayerForm::kCreateNew), kCreatedTag);
    // The selection is found again by tag, not by its old row number, because rows shift as
    // Travellers come and go.
    int row = pickerRow(form_.selection);
    if (row < 0) {
        form_.selection = TravellerChoice::none();  // that Traveller is no longer offered
        row = 0;
    }
    picker_->setCurrentIndex(row);
}

void NewPlayerSheet::picked(int row) {
    form_.selection = choiceOf(picker_->itemData(row).toString());
    // Reveals the new Traveller's name field before focus is moved to it.
    refresh();
    if (form_.selection.kind == TravellerChoice::Kind::created)
        newTraveller_->setFocus();
}

void NewPlayerSheet::refresh() {
    nameMessage_->showMessage(form_.nameMessage());
    // Hiding the field does not clear it, so a typed name is there again if the create entry is
    // picked once more.
    newTraveller_->setVisible(form_.selection.kind == TravellerChoice::Kind::created);
    add_->setEnabled(form_.canAdd());
}

void NewPlayerSheet::add() {
    // If the form declines, the sheet stays open with its input.
    if (form_.add())
        accept();
}

NewPlayerSheet* openNewPlayerSheet(AppContext& context, QWidget* parent) {
    auto* sheet = new NewPlayerSheet(context, parent);
    // The sheet is shown without blocking the caller and frees itself on closing, so the returned
    // pointer is valid only until then.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

}  // namespace orv
