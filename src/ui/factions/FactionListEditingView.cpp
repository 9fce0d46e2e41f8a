/*
 * Lets the user name a faction list and tick its members, with the edits held in form_ until they
 * are saved. Typing and ticking write to the form, after which display() shows its title, name,
 * count and save state. showFactions() rebuilds the rows from the form and the universe: at
 * construction, when factions change and after a save. While it runs, filling_ keeps its own
 * changes to the items from being taken for ticks by the user.
 */
#include "ui/factions/FactionListEditingView.h"

#include "core/universe/VelmariUniverse.h"
#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace orv {

namespace {
// Each row keeps its faction's id as text under this role in column 0, so a tick finds its faction
// without relying on the row's position.
constexpr int kIdRole = Qt::UserRole + 1;
}

FactionListEditingView::FactionListEditingView(std::shared_ptr<VelmariUniverse> universe,
                                               const std::optional<FactionList>& list, QWidget* parent)
    : FormPage(parent), universe_(std::move(universe)), form_(list) {
    title_ = addTitle();
    QLabel* nameLabel = addHeading(tr("Name"));
    name_ = new QLineEdit;
    name_->setPlaceholderText(tr("List name"));
    name_->setAccessibleName(tr("List name"));
    name_->setFixedWidth(300);
    nameLabel->setBuddy(name_);
    addWidget(name_);

    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 5, 0, 0);
    auto* factionsLabel = new QLabel(tr("Factions"));
    QFont bold = factionsLabel->font();
    bold.setBold(true);
    factionsLabel->setFont(bold);
    headerLayout->addWidget(factionsLabel);
    headerLayout->addStretch(1);
    count_ = makeCaption();
    headerLayout->addWidget(count_);
    header->setMaximumWidth(420);
    column()->addWidget(header);

    noFactions_ = makeCaption(QString::fromUtf8(FactionListForm::kNoFactionsText));
    addWidget(noFactions_, 5);
    factions_ = new QTreeWidget;
    factions_->setColumnCount(2);
    factions_->setHeaderHidden(true);
    factions_->setRootIsDecorated(false);
    factions_->setUniformRowHeights(true);
    factions_->setAllColumnsShowFocus(true);  // the keyboard's row is ringed whole
    factions_->setAccessibleName(tr("Factions"));
    // A long name is cut short, never pushing the short name out of sight.
    factions_->header()->setStretchLastSection(false);
    // Column 1 is as wide as its contents and column 0 takes what is left, so it is the long name
    // that gets shortened.
    factions_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    factions_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    factions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    factions_->setTextElideMode(Qt::ElideMiddle);
    showElidedItemsInToolTips(factions_);
    factions_->setFixedHeight(320);
    factions_->setMaximumWidth(420);
    factions_->setMinimumWidth(280);
    factions_->setFrameShape(QFrame::NoFrame);
    QPalette listPalette = factions_->palette();
    listPalette.setColor(QPalette::Base, Theme::color(ThemeColor::sidebarBackground));
    factions_->setPalette(listPalette);
    column()->addWidget(factions_);

    finishWithSaveButton();

    // textEdited reports only the user's typing, so the setText() in display() does not come back
    // here.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.name = text.toStdString();
        display();
    });
    connect(name_, &QLineEdit::returnPressed, this, &FactionListEditingView::save);
    connect(factions_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // itemChanged is emitted for icons, fonts and other data too, and during a rebuild as
        // well. Only column 0 has a check box, so changes in column 1 are ignored.
        if (filling_ || column != 0)
            return;
        const auto id = Uuid::parse(item->data(0, kIdRole).toString().toStdString());
        if (!id)
            return;
        form_.setTicked(*id, item->checkState(0) == Qt::Checked);
        display();
    });
    connect(saveButton(), &QPushButton::clicked, this, &FactionListEditingView::save);
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (change.contains(UniverseField::factions))
            showFactions();
    });

    display();
    showFactions();
}

FactionListEditingView::~FactionListEditingView() = default;

void FactionListEditingView::display() {
    title_->setText(toQString(form_.title()));
    const QString name = toQString(form_.name);
    // setText() moves the cursor to the end. Without this test, typing in the middle of a name
    // would throw the cursor to the end after each key.
    if (name_->text() != name)
        name_->setText(name);
    count_->setText(toQString(form_.selectedText()));
    showSaveButton(form_);
}

void FactionListEditingView::showFactions() {
    filling_ = true;
    // clear() deletes the items, so the current row is remembered by number and not by pointer; -1
    // stands for none.
    const int current = factions_->currentIndex().isValid() ? factions_->currentIndex().row() : -1;
    factions_->clear();
    const QColor dimmed = palette().color(QPalette::PlaceholderText);
    for (const auto& row : form_.rows(*universe_)) {
        auto* item = new QTreeWidgetItem({toQString(row.name), toQString(row.shortName)});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The tick comes from the form's row and not from the old item, which is already gone.
        item->setCheckState(0, row.ticked ? Qt::Checked : Qt::Unchecked);
        item->setIcon(0, Icons::icon("flag.fill", toQColor(row.color)));
        item->setData(0, kIdRole, toQString(row.id.toString()));
        item->setForeground(1, dimmed);
        QFont small = item->font(1);
        small.setPointSizeF(small.pointSizeF() * 0.9);
        item->setFont(1, small);
        factions_->addTopLevelItem(item);
    }
    // The number is held to the new list: if row 4 of five was current and one faction went,
    // min(4, 3) makes row 3, the new last one, current. This keeps the keyboard's place near where
    // it was.
    if (current >= 0 && factions_->topLevelItemCount() > 0)
        factions_->setCurrentItem(
            factions_->topLevelItem(std::min(current, factions_->topLevelItemCount() - 1)));
    const bool none = factions_->topLevelItemCount() == 0;
    noFactions_->setVisible(none);
    factions_->setVisible(!none);
    filling_ = false;
}

void FactionListEditingView::save() {
    // Return in the name field leads here without going through the button, so a refused save has
    // to be handled here; it leaves the view as it was.
    const Saved saved = saveForm(form_, *universe_);
    if (saved == Saved::notAllowed)
        return;
    display();
    showFactions();
    // After a cleared form the focus goes to the name, ready for the next list to be typed.
    if (saved == Saved::cleared)
        name_->setFocus();
}

}  // namespace orv
