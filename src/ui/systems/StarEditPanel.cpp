/*
 * Shows one star as a name field, a class code and a column of rows, and sends edits to the
 * session. The panel holds no copy of the star: each refresh fetches it again by id and writes its
 * texts into the widgets. A choice in a menu or a keystroke in the name field goes through edit(),
 * which changes the star in the session and then refreshes, so dependent read-outs follow at once.
 * Menus are filled when they open, from the star as it is at that moment.
 */
#include "ui/systems/StarEditPanel.h"

#include "core/model/Star.h"
#include "core/systems/editing/StarEditRules.h"
#include "core/systems/editing/SystemEditorSession.h"
#include "ui/app/QtText.h"
#include "ui/systems/ProfileRowView.h"
#include "ui/systems/TextStyles.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// One checkable item per option, the current one checked.
template <class Value, class Label, class Choose>
void fillMenu(QMenu* menu, const QString& title, const std::vector<Value>& values, const Value* current,
              Label label, Choose choose) {
    menu->clear();
    menu->addSection(title);
    // An action group is exclusive by default, so checking one item unchecks the one before.
    auto* group = new QActionGroup(menu);
    for (const Value& value : values) {
        QAction* action = menu->addAction(label(value));
        action->setCheckable(true);
        // With a null current, or a current value that is not among the options, no item is
        // checked.
        action->setChecked(current && *current == value);
        group->addAction(action);
        // The callback and value are captured by copy, as the item is triggered long after this
        // function has returned.
        QObject::connect(action, &QAction::triggered, menu, [choose, value] { choose(value); });
    }
}

}  // namespace

StarEditPanel::StarEditPanel(SystemEditorSession& session, Uuid starId, bool isPrimary, int viewWidth,
                             int menuWidth, QWidget* parent)
    : QWidget(parent), session_(session), starId_(starId), isPrimary_(isPrimary) {
    setObjectName(QStringLiteral("starEditPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* nameRow = new QWidget(this);
    auto* nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 4);
    nameLayout->setSpacing(0);
    name_ = new QLineEdit(nameRow);
    name_->setPlaceholderText(tr("Star Name"));
    name_->setAccessibleName(tr("Star Name"));
    // The name and the class code share the row: with 500 and 150 the field gets 350 and the code
    // 160, together the 510 of the row.
    name_->setFixedWidth(viewWidth - menuWidth);
    // textEdited fires for typing but not for setText, so the refresh that follows an edit does
    // not come back here as another edit.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        edit([&](Star& star) { setStarProperName(star, text.toStdString()); });
    });
    nameLayout->addWidget(name_);
    classCode_ = new QLabel(nameRow);
    classCode_->setObjectName(QStringLiteral("classCode"));
    classCode_->setFont(textStyle::mono(font()));
    classCode_->setAlignment(Qt::AlignCenter);
    classCode_->setFixedWidth(menuWidth + 10);
    classCode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textStyle::makeSecondary(classCode_);
    nameLayout->addWidget(classCode_);
    nameRow->setFixedWidth(viewWidth + 10);
    layout->addWidget(nameRow);

    layout->addWidget(spectral_ = editRow(tr("Spectral Type"), spectralMenu_));
    layout->addWidget(decimal_ = editRow(tr("Decimal"), decimalMenu_));
    layout->addWidget(luminosity_ = editRow(tr("Luminosity"), luminosityMenu_));
    layout->addWidget(orbit_ = editRow(tr("Orbit"), orbitMenu_));
    // The row is hidden rather than left out for a primary, so refresh() and fillMenus() can use
    // orbit_ and its menu without a null check.
    orbit_->setVisible(!isPrimary_);
    for (ProfileRowView** readOut : {&mass_, &habitableZone_, &diameter_}) {
        const QString title = readOut == &mass_            ? tr("Mass")
                              : readOut == &habitableZone_ ? tr("Habitable Zone")
                                                           : tr("Diameter");
        *readOut = new ProfileRowView({title}, viewWidth, this);
        layout->addWidget(*readOut);
    }
    // editRow builds its rows with a view width of 0, which fixes them at 10. This later call
    // replaces that, so all seven rows end up equally wide.
    for (ProfileRowView* row : {spectral_, decimal_, luminosity_, orbit_, mass_, habitableZone_, diameter_})
        row->setFixedWidth(viewWidth + 10);
    setFixedWidth(viewWidth + 10);
    refresh();
}

ProfileRowView* StarEditPanel::editRow(const QString& name, QMenu*& menu) {
    auto* row = new ProfileRowView({name}, 0, this);
    // The menu is a child of the row and is destroyed with it, since the button that shows it does
    // not own it.
    menu = new QMenu(row);
    // Filled as it opens: a choice redraws the panel while its own item is still being triggered.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // If the star is no longer in the session, the menu keeps the items of its last filling.
        if (const std::optional<Star> star = session_.star(starId_))
            fillMenus(*star);
    });
    row->setTrailingControl(ProfileRowView::editMenuButton(name, menu, row));
    return row;
}

void StarEditPanel::edit(const std::function<void(Star&)>& change) {
    session_.editStar(starId_, change);
    refresh();
}

void StarEditPanel::fillMenus(const Star& star) {
    const std::vector<SpectralType> types(kAllSpectralTypes.begin(), kAllSpectralTypes.end());
    fillMenu(
        spectralMenu_, tr("Spectral Type"), types, &star.spectralType,
        [](SpectralType t) { return toQString(spectralOptionLabel(t)); },
        [this](SpectralType t) { edit([t](Star& s) { chooseSpectralType(s, t); }); });
    // The digits are std::int64_t because fillMenu deduces one Value type from both the list and
    // the pointer to star.temperature; a vector of int would not compile here.
    const std::vector<std::int64_t> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    fillMenu(
        decimalMenu_, tr("Decimal"), digits, &star.temperature,
        [](std::int64_t d) { return QString::number(d); },
        [this](std::int64_t d) { edit([d](Star& s) { chooseStarTemperature(s, d); }); });
    const std::vector<LuminosityClass> classes(kAllLuminosityClasses.begin(), kAllLuminosityClasses.end());
    fillMenu(
        luminosityMenu_, tr("Luminosity"), classes, &star.luminosity,
        [](LuminosityClass c) { return toQString(luminosityOptionLabel(c)); },
        [this](LuminosityClass c) { edit([c](Star& s) { chooseLuminosityClass(s, c); }); });
    const std::vector<Orbits> orbits(numberedOrbits().begin(), numberedOrbits().end());
    fillMenu(
        orbitMenu_, tr("Orbit"), orbits, &star.orbit, [](Orbits o) { return QString::number(rawValue(o)); },
        [this](Orbits o) { edit([o](Star& s) { chooseStarOrbit(s, o); }); });
}

void StarEditPanel::refresh() {
    const std::optional<Star> star = session_.star(starId_);
    // When the star is gone the panel is disabled and keeps its last texts; it is enabled again by
    // a refresh that finds the star.
    setEnabled(star.has_value());
    if (!star)
        return;
    const QString name = toQString(star->properName.value_or(std::string()));
    // Setting the text moves the cursor to the end, so it is skipped when the field already
    // matches. Otherwise typing in the middle of a name would throw the cursor to the end after
    // each letter. A star without a proper name gives an empty field, which shows the placeholder.
    if (name_->text() != name)
        name_->setText(name);
    classCode_->setText(toQString(star->classification()));
    spectral_->setValue(toQString(spectralValueText(*star)));
    decimal_->setValue(QString::number(star->temperature));
    luminosity_->setValue(toQString(luminosityValueText(*star)));
    orbit_->setValue(toQString(starOrbitValueText(*star)));
    mass_->setValue(toQString(starMassText(*star)));
    habitableZone_->setValue(toQString(starHabitableZoneText(*star)));
    diameter_->setValue(toQString(starDiameterText(*star)));
}

QStringList StarEditPanel::shownValues() const {
    QStringList values{classCode_->text()};
    for (const ProfileRowView* row :
         {spectral_, decimal_, luminosity_, orbit_, mass_, habitableZone_, diameter_})
        if (!row->isHidden())
            values << row->value();
    return values;
}

}  // namespace orv
