/*
 * Builds the world form as one column of rows and keeps it in step with the world behind form_.
 * Data runs in a loop: a control's signal calls edit(), which changes the form and then calls
 * refresh(), and refresh() reads the world back into the controls. Menus stay empty until they
 * open, when aboutToShow fills them from the current world or universe. Since refresh() writes to
 * the same controls that send edits, its writes must not set off new ones. The constructor has to
 * create the rows before its closing refresh(), which uses their pointers unchecked.
 */
#include "ui/systems/WorldEditPanel.h"

#include "core/model/UWPReference.h"
#include "core/systems/WorldFactSheet.h"
#include "core/systems/editing/RaceMenu.h"
#include "core/systems/editing/WorldFactionsMenu.h"
#include "core/systems/editing/WorldTagMenu.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/Elision.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/Icons.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/systems/Chip.h"
#include "ui/systems/NotesEditor.h"
#include "ui/systems/ProfileRowView.h"
#include "ui/systems/TextStyles.h"
#include "ui/systems/UWPView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace orv {

namespace {

// InstantPopup opens the menu on a plain press, so these buttons need no clicked handler.
// setMenu() does not take ownership; the menu lives as long as its own parent.
QToolButton* menuButton(const QString& text, QMenu* menu, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Empties a chip row before it is rebuilt. takeAt(0) hands over the first item until none is left
// and it returns null. Deleting the item alone would leave its chip widget alive, so both go. The
// holder must already have a layout.
void clearChips(QWidget* holder) {
    QLayout* layout = holder->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace

// The two counts are kept here because only the profile strip shows them. With the default width
// the rows are 500 wide and the panel is fixed at 510.
WorldEditPanel::WorldEditPanel(std::shared_ptr<VelmariUniverse> universe, DialogService& dialogs,
                               WorldBinding binding, std::int64_t belts, std::int64_t gasGiants,
                               int viewWidth, int menuWidth, QWidget* parent)
    : QWidget(parent),
      universe_(std::move(universe)),
      dialogs_(dialogs),
      form_(std::move(binding)),
      belts_(belts),
      gasGiants_(gasGiants),
      viewWidth_(viewWidth),
      menuWidth_(menuWidth) {
    setObjectName(QStringLiteral("worldEditPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    layout->addWidget(buildNameRow());
    uwp_ = new UWPView(viewWidth_, this);
    layout->addWidget(uwp_);
    layout->addWidget(addProfileRow(ProfileRow::starport));

    bases_ = new ProfileRowView({tr("Bases")}, viewWidth_, this);
    auto* basesMenu = new QMenu(this);
    connect(basesMenu, &QMenu::aboutToShow, this, [this, basesMenu] { fillBasesMenu(basesMenu); });
    bases_->setTrailingControl(ProfileRowView::editMenuButton(tr("Bases"), basesMenu, this));
    layout->addWidget(bases_);

    layout->addWidget(addProfileRow(ProfileRow::size));
    density_ = new ProfileRowView({tr("Density")}, viewWidth_, this);
    layout->addWidget(density_);
    layout->addWidget(addProfileRow(ProfileRow::gravity));
    dayYear_ = new ProfileRowView({tr("Day length"), tr("Year length")}, viewWidth_, this);
    layout->addWidget(dayYear_);
    layout->addWidget(addProfileRow(ProfileRow::atmosphere));
    pressure_ = new ProfileRowView({tr("Pressure")}, viewWidth_, this);
    layout->addWidget(pressure_);
    gear_ = new ProfileRowView({tr("Gear Required")}, viewWidth_, this);
    layout->addWidget(gear_);
    for (ProfileRow row :
         {ProfileRow::hydrographics, ProfileRow::population, ProfileRow::populationMultiplier,
          ProfileRow::government, ProfileRow::lawLevel, ProfileRow::techLevel})
        layout->addWidget(addProfileRow(row));
    tradeClasses_ = new ProfileRowView({tr("Trade Classes")}, viewWidth_, this);
    layout->addWidget(tradeClasses_);

    layout->addWidget(buildNotes());
    layout->addWidget(buildZones());
    layout->addWidget(buildTagsRow());
    layout->addWidget(buildFactionsRow());
    setFixedWidth(viewWidth_ + 10);

    // Chips show the factions' current names and colours.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        // Only the chips are redrawn, so the other fields are left alone when a faction changes.
        // Without a world there is nothing to draw.
        if (change.contains(UniverseField::factions))
            if (const auto world = form_.world())
                refreshFactionChips(*world);
    });
    refresh();
}

WorldEditPanel::~WorldEditPanel() = default;

// The route by which the panel's controls change the world. The callable runs before edit()
// returns, so the lambdas passed in may capture by reference, while the slots around them capture
// by value. refresh() follows even if the form changed nothing, which puts the control back to
// what the world holds.
template <class Edit>
void WorldEditPanel::edit(Edit&& change) {
    std::forward<Edit>(change)(form_);
    refresh();
}

QWidget* WorldEditPanel::buildNameRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 4);
    name_ = new QLineEdit(row);
    name_->setPlaceholderText(tr("World Name"));
    name_->setAccessibleName(tr("World Name"));
    name_->setFixedWidth(viewWidth_ - menuWidth_);
    // textEdited fires for typing but not for setText(), so refresh() can write the name back
    // without starting another edit.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { edit([&](WorldEditForm& f) { f.setName(text.toStdString()); }); });
    layout->addWidget(name_);
    auto* menu = new QMenu(row);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillRaceMenu(menu); });
    race_ = menuButton(QString(), menu, row);
    race_->setFixedWidth(menuWidth_ + 10);
    layout->addWidget(race_, 0, Qt::AlignCenter);
    layout->addStretch(1);
    return row;
}

ProfileRowView* WorldEditPanel::addProfileRow(ProfileRow row) {
    // A default world is enough here, as only the menu's name is used; options and value are
    // looked up later with the real world.
    const std::string name = profileMenu(WorldData{}, row).name;
    auto* view = new ProfileRowView({toQString(name)}, viewWidth_, this);
    auto* menu = new QMenu(view);
    connect(menu, &QMenu::aboutToShow, this, [this, menu, row] { fillProfileMenu(menu, row); });
    QToolButton* button = ProfileRowView::editMenuButton(toQString(name), menu, this);
    view->setTrailingControl(button);
    // refresh() hides this button for worlds without a gravity menu while the row itself stays. It
    // uses the pointer unchecked, so the constructor must add the gravity row.
    if (row == ProfileRow::gravity)
        gravityMenu_ = button;
    rows_[row] = view;
    return view;
}

void WorldEditPanel::fillProfileMenu(QMenu* menu, ProfileRow row) {
    menu->clear();
    const auto world = form_.world();
    if (!world)
        return;
    const ProfileMenu content = profileMenu(*world, row);
    menu->addSection(toQString(content.name));
    for (std::size_t i = 0; i < content.options.size(); ++i) {
        const ProfileOption& option = content.options[i];
        QAction* action = menu->addAction(plainMenuText(toQString(option.label)));
        action->setCheckable(true);
        // selected is compared with the position in the list, not with the option's value: if it
        // is 2, the third action is ticked.
        action->setChecked(content.selected == i);
        const std::int64_t value = option.value;
        // The value is captured as a copy because content is gone once this method returns.
        // setChecked() does not emit triggered, so filling the menu edits nothing.
        connect(action, &QAction::triggered, this,
                [this, row, value] { edit([&](WorldEditForm& f) { f.chooseProfileOption(row, value); }); });
    }
}

// Each entry has its own check mark, so several can be ticked at once. Ticks are worked out afresh
// at each opening, and the action only asks the form to toggle its base.
void WorldEditPanel::fillBasesMenu(QMenu* menu) {
    menu->clear();
    const auto world = form_.world();
    if (!world)
        return;
    for (const BaseMenuEntry& entry : baseMenu(*world)) {
        QAction* action = menu->addAction(plainMenuText(toQString(entry.label)));
        action->setCheckable(true);
        action->setChecked(entry.checked);
        const Base base = entry.base;
        connect(action, &QAction::triggered, this,
                [this, base] { edit([&](WorldEditForm& f) { f.toggleBase(base); }); });
    }
}

void WorldEditPanel::fillRaceMenu(QMenu* menu) {
    menu->clear();
    const RaceMenu content = raceMenu(*universe_);
    for (const Race& race : content.builtIn)
        connect(menu->addAction(plainMenuText(toQString(race.description()))), &QAction::triggered, this,
                [this, race] { edit([&](WorldEditForm& f) { f.chooseRace(race); }); });
    // Without custom races this block is skipped, so two separators never stand next to each
    // other.
    if (!content.custom.empty()) {
        menu->addSeparator();
        for (const std::string& name : content.custom)
            connect(menu->addAction(plainMenuText(toQString(name))), &QAction::triggered, this,
                    [this, name] { edit([&](WorldEditForm& f) { f.chooseRace(Race::custom(name)); }); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Add Custom Race…")), &QAction::triggered, this,
            [this] { edit([&](WorldEditForm& f) { f.addCustomRace(dialogs_, *universe_); }); });
}

// An outer holder supplies the space above and below the rounded box, since margins set on the
// box's own layout fall inside its background.
QWidget* WorldEditPanel::buildNotes() {
    auto* box = new RoundedBox(ThemeColor::sidebarBackground, 5, this);  // behind the notes
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    auto* label = new QLabel(tr("World Notes:"), box);
    label->setFont(textStyle::bold(textStyle::callout()));
    layout->addWidget(label);
    notes_ = new NotesEditor(box);
    notes_->setAccessibleName(tr("World Notes"));
    connect(notes_, &NotesEditor::notesEdited, this,
            [this](const QString& text) { edit([&](WorldEditForm& f) { f.setNotes(text.toStdString()); }); });
    layout->addWidget(notes_);
    box->setFixedWidth(viewWidth_ + 10);
    box->setMinimumHeight(60);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // 2 points above the box, the default spacing below it.
    auto* holder = new QWidget(this);
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 2, 0, 6);
    outer->addWidget(box);
    return holder;
}

// The boxes report through toggled, which also fires when code calls setChecked(), so refresh()
// has to block their signals. A click goes to the form first, and all three boxes are then set
// from the form's state; if the form changes a second switch, its box follows.
QWidget* WorldEditPanel::buildZones() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 6);
    redZone_ = new QCheckBox(tr("Red Zone"), row);
    amberZone_ = new QCheckBox(tr("Amber Zone"), row);
    refuellingStop_ = new QCheckBox(tr("Refuelling Stop"), row);
    connect(redZone_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&](WorldEditForm& f) { f.setRedZone(on); }); });
    connect(amberZone_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&](WorldEditForm& f) { f.setAmberZone(on); }); });
    connect(refuellingStop_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&](WorldEditForm& f) { f.setRefuellingStop(on); }); });
    layout->addWidget(redZone_);
    layout->addWidget(amberZone_);
    layout->addWidget(refuellingStop_);
    layout->addStretch(1);
    return row;
}

// The chip holder has the only stretch and takes the width left by the dice and the menu button.
// AlignTop keeps those two at the top when the chips need more height.
QWidget* WorldEditPanel::buildTagsRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 5);
    auto* dice = iconToolButton("dice.fill", tr("Random World Tags"), row);
    connect(dice, &QToolButton::clicked, this,
            [this] { edit([](WorldEditForm& f) { f.randomizeWorldTags(); }); });
    layout->addWidget(dice, 0, Qt::AlignTop);
    auto* menu = new QMenu(row);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillTagsMenu(menu); });
    tagsMenu_ = menuButton(tr("World Tags"), menu, row);
    tagsMenu_->setFixedWidth(120);
    layout->addWidget(tagsMenu_, 0, Qt::AlignTop);
    tagChips_ = new QWidget(row);
    new FlowLayout(tagChips_);
    layout->addWidget(tagChips_, 1);
    row->setFixedWidth(viewWidth_ + 10);
    return row;
}

void WorldEditPanel::fillTagsMenu(QMenu* menu) {
    menu->clear();
    const auto world = form_.world();
    if (!world)
        return;
    for (const WorldTagSubmenu& submenu : worldTagMenu(*world)) {
        QMenu* sub = menu->addMenu(plainMenuText(toQString(submenu.title)));
        for (const WorldTagMenuEntry& entry : submenu.entries) {
            QAction* action = sub->addAction(plainMenuText(toQString(entry.label)));
            action->setCheckable(true);
            action->setChecked(entry.checked);
            const WorldTag tag = entry.tag;
            connect(action, &QAction::triggered, this,
                    [this, tag] { edit([&](WorldEditForm& f) { f.toggleWorldTag(tag); }); });
        }
    }
}

QWidget* WorldEditPanel::buildFactionsRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* clear = iconToolButton("delete.backward", tr("Clear Factions"), row);
    connect(clear, &QToolButton::clicked, this,
            [this] { edit([](WorldEditForm& f) { f.clearFactions(); }); });
    layout->addWidget(clear, 0, Qt::AlignTop);
    auto* menu = new QMenu(row);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillFactionsMenu(menu); });
    auto* button = menuButton(tr("Factions"), menu, row);
    button->setFixedWidth(120);
    layout->addWidget(button, 0, Qt::AlignTop);
    factionChips_ = new QWidget(row);
    new FlowLayout(factionChips_);
    layout->addWidget(factionChips_, 1);
    row->setFixedWidth(viewWidth_ + 10);
    return row;
}

// The list depends on the universe alone, so no world is needed. The id is copied because the
// entries are gone when an action is triggered.
void WorldEditPanel::fillFactionsMenu(QMenu* menu) {
    menu->clear();
    for (const FactionMenuEntry& entry : factionMenu(*universe_)) {
        const Uuid id = entry.id;
        connect(menu->addAction(plainMenuText(toQString(entry.title))), &QAction::triggered, this,
                [this, id] { edit([&](WorldEditForm& f) { f.addFaction(id); }); });
    }
}

void WorldEditPanel::setSystemCounts(std::int64_t belts, std::int64_t gasGiants) {
    belts_ = belts;
    gasGiants_ = gasGiants;
    refresh();
}

// The world may have changed while the panel was hidden, so each showing brings it up to date. The
// sync has to precede refresh(), which copies form_.zones() into the boxes.
void WorldEditPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    form_.syncZoneState();
    refresh();
}

void WorldEditPanel::refresh() {
    // Comes before world() and zones() are read, so the form can take notice of another world
    // first.
    form_.worldMayHaveChanged();
    const auto world = form_.world();
    // Without a world the panel is greyed out and its controls keep the last values they showed.
    setEnabled(world.has_value());
    if (!world)
        return;
    // setText() moves the cursor to the end even for the same text. After typing in the middle of
    // a name the field already matches the world, and skipping the call leaves the cursor in
    // place.
    const QString name = toQString(world->name);
    if (name_->text() != name)
        name_->setText(name);
    const QString race = toQString(raceMenuLabel(*world));
    // The label is cut to menuWidth_ - 10 pixels, 140 with the default of 150, so the tooltip
    // carries the full text.
    race_->setToolTip(race);
    race_->setText(elidedText(race, race_->fontMetrics(), menuWidth_ - 10));
    uwp_->setWorld(world->uwp, belts_, gasGiants_, *world, false);
    for (auto& [row, view] : rows_)
        view->setValue(toQString(profileMenu(*world, row).valueText));
    gravityMenu_->setVisible(hasGravityMenu(*world));
    bases_->setValue(toQString(basesText(world->uwp)));
    // The symbol of Earth's density sits inline after the figure, drawn from the icon font.
    density_->setValueHtml(QStringLiteral("%1 <span style=\"font-family:'%2'\">%3</span>%4")
                               .arg(toQString(densityFigure(*world)).toHtmlEscaped(),
                                    Icons::font(12).family(), Icons::glyph(kDensitySymbol),
                                    toQString(kDensityUnit)));
    dayYear_->setValues({toQString(dayLengthText(*world)), toQString(yearLengthText(*world))});
    pressure_->setValue(toQString(pressureText(world->uwp)));
    gear_->setValue(toQString(gearRequired(world->uwp)));
    tradeClasses_->setValue(toQString(tradeClassesText(*world)));
    notes_->setNotes(toQString(world->notes));

    const ZoneToggles& zones = form_.zones();
    for (auto [box, on] : {std::pair{redZone_, zones.redZone}, std::pair{amberZone_, zones.amberZone},
                           std::pair{refuellingStop_, zones.refuellingStop}}) {
        // The blocker lasts for one round of the loop. Without it a changed box would emit
        // toggled, and edit() would call refresh() again from inside this one.
        const QSignalBlocker block(box);
        box->setChecked(on);
    }

    tagsMenu_->setText(toQString(worldTagMenuLabel(*world)));
    std::vector<std::string> tags = worldTagChipTexts(*world);
    // Chips are widgets, so they are rebuilt only when their texts differ, not on each keystroke
    // elsewhere. shownTags_ starts empty, which matches a row without chips.
    if (tags != shownTags_) {
        clearChips(tagChips_);
        for (const std::string& text : tags)
            tagChips_->layout()->addWidget(worldTagChip(toQString(text), tagChips_));
        shownTags_ = std::move(tags);
    }
    refreshFactionChips(*world);
}

// Called by refresh() and directly by the universe's change signal. Whole badges are compared, not
// faction ids, so a difference in what a badge holds leads to new chips.
void WorldEditPanel::refreshFactionChips(const WorldData& world) {
    std::vector<FactionBadge> badges = worldFactionChips(*universe_, world);
    if (badges == shownFactions_)
        return;
    clearChips(factionChips_);
    for (const FactionBadge& badge : badges)
        factionChips_->layout()->addWidget(factionBadgeChip(badge, factionChips_));
    shownFactions_ = std::move(badges);
}

}  // namespace orv
