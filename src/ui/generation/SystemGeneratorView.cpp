/*
 * Shows the screen on which star systems are rolled, adjusted and committed to the universe. The
 * controls write into model_, whose generator makes the system, and the refresh functions carry
 * the model's state back to the widgets, so one control can change what others show or allow. The
 * constructor builds the header, location row, options and preview, then runs each refresh once.
 * When the screen is shown anew it prepares the options and queues a roll; generate() replaces the
 * system on screen, and commit() hands it to the universe.
 */
#include "ui/generation/SystemGeneratorView.h"

#include "core/app/AppInformation.h"
#include "core/util/BoundedNumber.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/ElidedText.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/Icons.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/systems/NotesEditor.h"
#include "ui/systems/StarSystemView.h"
#include "ui/systems/SystemWorldsView.h"
#include "ui/systems/TextStyles.h"
#include "ui/systems/WorldEditPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {

namespace {

// Shared by the system summary, the worlds view and the world editor, so that they line up in one
// column; the notes box and the main world heading are made 10 wider, 510.
constexpr int kViewWidth = 500;
constexpr int kMenuWidth = 150;

// The screen's background reaches every edge of the area.
class Backdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        // The colour is read from the theme at each repaint and not stored.
        QPainter(this).fillRect(rect(), Theme::color(ThemeColor::sidebarBackground));
    }
};

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::title(1.3));
    return label;
}

QLabel* boldText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::bold(label->font()));
    return label;
}

QLabel* titleText(const QString& text, qreal size, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(Theme::titleFont(size));
    return label;
}

// A titled menu picker: its title, then the menu.
QComboBox* addPicker(QVBoxLayout* layout, QLabel* title, QWidget* parent) {
    auto* row = new QHBoxLayout;
    auto* combo = new QComboBox(parent);
    title->setBuddy(combo);
    // Taken once, from the title as it is now. The technology menu's title is still empty at this
    // point, so refreshOptions() sets that menu's accessible name again whenever it sets the
    // title.
    combo->setAccessibleName(title->text());
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(combo);
    layout->addLayout(row);
    return combo;
}

}  // namespace

SystemGeneratorView::SystemGeneratorView(const AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), universe_(context.manager->current()) {
    setObjectName(QStringLiteral("systemGenerator"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto* content = new Backdrop(scroll);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(12, 12, 12, 12);
    stack->addWidget(buildHeader());
    stack->addWidget(buildLocationRow());
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(buildOptions(), 0, Qt::AlignTop);
    row->addWidget(buildPreview(), 0, Qt::AlignTop);
    // The spare width goes to the right, so the options and the preview stay together at the left.
    row->addStretch(1);
    stack->addLayout(row);
    stack->addStretch(1);
    scroll->setWidget(content);

    // Only a change of the universe's data matters here, and it refreshes only the texts taken
    // from the universe; the rolled system and the chosen options stay as they are.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (change.contains(UniverseField::data))
            refreshUniverseTexts();
    });
    // These must come after all four build functions, because they write to the widgets made
    // there: refreshOptions() alone reaches the technology menu, the awareness boxes and the
    // commit button through the functions it calls.
    refreshOptions();
    refreshLocation();
    refreshUniverseTexts();
    refreshPreview();
}

SystemGeneratorView::~SystemGeneratorView() = default;

QWidget* SystemGeneratorView::buildHeader() {
    // The title keeps its size; where the pane is too narrow for the whole header, the commit
    // button and the location text move under the title instead of off the pane's edge.
    auto* header = new QWidget(this);
    auto* layout = new FlowLayout(header, 12, 4);
    auto* titles = new QVBoxLayout;
    auto* title = titleText(tr("Orvandel Generator"), 32, header);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Theme::color(ThemeColor::title));
    title->setPalette(palette);
    titles->addWidget(title);
    auto* credit =
        titleText(toQString(generatorCreditLine(AppInformation::makerName(), AppInformation::shortVersion(),
                                                AppInformation::buildVersion())),
                  10, header);
    palette = credit->palette();
    palette.setColor(QPalette::WindowText, Qt::gray);
    credit->setPalette(palette);
    titles->addWidget(credit);
    auto* titleBox = new QWidget(header);
    titleBox->setLayout(titles);
    // The box is 450 wide, or wider when the font makes the titles need more: a hint of 430 gives
    // 450, one of 510 gives 510.
    titleBox->setMinimumWidth(std::max(450, titles->sizeHint().width()));
    titles->setContentsMargins(0, 0, 8, 0);
    layout->addWidget(titleBox);

    auto* actions = new QWidget(header);
    auto* actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a label; refreshLocation() and refreshUniverseTexts() set it from the
    // generator.
    commit_ = new QPushButton(actions);
    commit_->setMinimumWidth(80);
    connect(commit_, &QPushButton::clicked, this, &SystemGeneratorView::commit);
    actionsLayout->addWidget(commit_);
    // Whole where there is room; in a narrow window it elides within its 200 points, the whole
    // location in its tool tip.
    hex_ = new ElidedText(actions);
    hex_->setFont(Theme::titleFont(20));
    hex_->setAlignment(Qt::AlignCenter);
    hex_->setMinimumWidth(200);
    actionsLayout->addWidget(hex_);
    layout->addWidget(actions);
    return header;
}

// Each edit of a sector, column or row goes to the model first, and refreshLocation() then writes
// the model's values back to all four steppers. What is shown is therefore what the model holds,
// along with the texts it derives from them.
QWidget* SystemGeneratorView::buildLocationRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(20, 0, 25, 0);
    layout->setSpacing(20);
    generate_ = new QPushButton(tr("Generate System"), row);
    generate_->setMinimumWidth(130);
    connect(generate_, &QPushButton::clicked, this, &SystemGeneratorView::generate);
    layout->addWidget(generate_, 0, Qt::AlignTop);

    name_ = new QLineEdit(row);
    name_->setPlaceholderText(tr("System Name"));
    name_->setAccessibleName(tr("System Name"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setFixedWidth(180);
    // The typed name is only stored in the options, and no refresh follows, so the system on
    // screen is not redrawn by typing.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.options().systemName = text.toStdString(); });
    auto* nameBox = new QVBoxLayout;
    nameBox->setContentsMargins(0, 0, 90, 0);
    nameBox->addWidget(name_);
    layout->addLayout(nameBox);

    auto* location = new RoundedBox(ThemeColor::parameterBackground, 8, row);
    auto* columns = new QHBoxLayout(location);
    columns->setContentsMargins(10, 8, 8, 8);
    columns->setSpacing(0);

    auto* sector = new QVBoxLayout;
    sector->setContentsMargins(0, 0, 10, 0);
    sector->addWidget(boldText(tr("Sector"), location), 0, Qt::AlignHCenter);
    auto* steppers = new QHBoxLayout;
    const BoundedNumber sectors{GeneratorScreenModel::kLowestSector, GeneratorScreenModel::kHighestSector, 1};
    // Takes the member pointers by reference, because it creates the widgets and stores them in
    // the members; the connections below rely on both being set.
    auto addSector = [&](QLabel*& label, NumberStepper*& stepper, const QString& name) {
        auto* box = new RoundedBox(ThemeColor::sectorBackground, 5, location);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(5, 5, 5, 5);
        label = new QLabel(box);
        // The label is still empty here, so room is reserved for a sample text. The box then keeps
        // its width as long as the real texts are no wider than the sample.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("X: 26")));
        stepper = new NumberStepper(sectors, box);
        stepper->setAccessibleName(name);
        stepper->setMinimumWidth(stepper->fontMetrics().horizontalAdvance(QStringLiteral("-26")) + 36);
        label->setBuddy(stepper);
        boxLayout->addWidget(label);
        boxLayout->addWidget(stepper);
        steppers->addWidget(box);
    };
    addSector(sectorXLabel_, sectorX_, tr("Sector X"));
    addSector(sectorYLabel_, sectorY_, tr("Sector Y"));
    connect(sectorX_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        model_.setSectorX(v);
        refreshLocation();
    });
    connect(sectorY_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        model_.setSectorY(v);
        refreshLocation();
    });
    sector->addLayout(steppers);
    columns->addLayout(sector);

    auto* hexes = new QGridLayout;
    auto addField = [&](int line, const QString& name, std::int64_t highest) {
        auto* label = boldText(name, location);
        // Columns and rows count from 1, so the number of them in a sector is also the highest
        // value allowed.
        auto* field = new NumberStepper(BoundedNumber{1, highest, 1}, location);
        field->setStepButtonsVisible(false);
        field->setAccessibleName(name);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        field->setAlignment(Qt::AlignRight);
        label->setBuddy(field);
        hexes->addWidget(label, line, 0, Qt::AlignRight);
        hexes->addWidget(field, line, 1);
        return field;
    };
    column_ = addField(0, tr("Column"), GalacticCoordinates::kSectorColumns);
    row_ = addField(1, tr("Row"), GalacticCoordinates::kSectorRows);
    connect(column_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        model_.setColumn(v);
        refreshLocation();
    });
    connect(row_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        model_.setRow(v);
        refreshLocation();
    });
    auto* hexBox = new QWidget(location);
    hexBox->setLayout(hexes);
    hexBox->setFixedWidth(120);
    columns->addWidget(hexBox);
    layout->addWidget(location, 0, Qt::AlignTop);
    layout->addStretch(1);
    return row;
}

// The member pointer names a field and not an object, so one function serves the plain yes/no
// options, and the options are fetched from the model only when the box is toggled. The full
// refresh afterwards is needed because one option can enable or disable other controls.
QCheckBox* SystemGeneratorView::addToggle(QVBoxLayout* layout, const QString& title,
                                          bool SystemGenerator::Options::*field) {
    auto* toggle = new QCheckBox(title, this);
    connect(toggle, &QCheckBox::toggled, this, [this, field](bool on) {
        model_.options().*field = on;
        refreshOptions();
    });
    layout->addWidget(toggle);
    return toggle;
}

QWidget* SystemGeneratorView::buildOptions() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(6, 0, 6, 0);
    using Options = SystemGenerator::Options;

    layout->addWidget(heading(tr("Spectral Type"), column), 0, Qt::AlignHCenter);
    randomStar_ = addToggle(layout, tr("Random star"), &Options::randomStar);
    binary_ = addToggle(layout, tr("Binary"), &Options::binary);
    randomLuminosity_ = addToggle(layout, tr("Random Luminosity"), &Options::randomLuminosity);
    layout->addSpacing(8);

    spectralType_ = addPicker(layout, new QLabel(tr("Spectral Type"), column), column);
    // Each entry carries its enum value as item data. The handler and refreshOptions() go by that
    // value and not by the position, so the order of the menu does not matter to them.
    for (SpectralType type : kAllSpectralTypes)
        spectralType_->addItem(toQString(toString(type)), static_cast<int>(type));
    // activated is emitted only when the user picks an entry, so the setCurrentIndex() calls in
    // refreshOptions() do not write back to the model.
    connect(spectralType_, &QComboBox::activated, this, [this](int index) {
        model_.options().spectralType = static_cast<SpectralType>(spectralType_->itemData(index).toInt());
    });
    temperature_ = addPicker(layout, new QLabel(tr("Temperature"), column), column);
    for (int digit = 0; digit <= 9; ++digit)
        temperature_->addItem(QString::number(digit), digit);
    connect(temperature_, &QComboBox::activated, this,
            [this](int index) { model_.options().temperature = temperature_->itemData(index).toInt(); });
    luminosity_ = addPicker(layout, new QLabel(tr("Luminosity"), column), column);
    for (LuminosityClass luminosity : kAllLuminosityClasses)
        luminosity_->addItem(toQString(toString(luminosity)), static_cast<int>(luminosity));
    connect(luminosity_, &QComboBox::activated, this, [this](int index) {
        model_.options().luminosity = static_cast<LuminosityClass>(luminosity_->itemData(index).toInt());
    });

    // Left empty until refreshOptions() asks the model for the heading, which is why the label is
    // kept in a member.
    techHeading_ = heading(QString(), column);
    layout->addSpacing(6);
    layout->addWidget(techHeading_, 0, Qt::AlignHCenter);
    // This row and the check box after it take turns: refreshUniverseTexts() shows the row when
    // the universe gives a lock text, and the box otherwise.
    scaleLockRow_ = new QWidget(column);
    auto* lockLayout = new QHBoxLayout(scaleLockRow_);
    lockLayout->setContentsMargins(0, 0, 0, 5);
    auto* lockIcon = new QLabel(scaleLockRow_);
    // The icon is as high as a line of the label's font, so it grows with the text beside it.
    const int side = lockIcon->fontMetrics().height();
    lockIcon->setPixmap(
        Icons::icon("lock.fill", palette().color(QPalette::PlaceholderText)).pixmap(side, side));
    lockLayout->addWidget(lockIcon);
    scaleLock_ = new QLabel(scaleLockRow_);
    scaleLock_->setForegroundRole(QPalette::PlaceholderText);
    lockLayout->addWidget(scaleLock_, 1);
    layout->addWidget(scaleLockRow_);
    swn_ = new QCheckBox(tr("SWN"), column);
    // Goes through the model's setter and not through addToggle(), which would only write one
    // field. The refresh then renews the technology heading and menu title, and fillTechLevels()
    // refills the menu if the levels on offer are different.
    connect(swn_, &QCheckBox::toggled, this, [this](bool on) {
        model_.setSwnTL(on);
        refreshOptions();
    });
    layout->addWidget(swn_);
    randomTL_ = addToggle(layout, tr("Random"), &Options::randomTL);
    techMenuTitle_ = new QLabel(column);
    techLevel_ = addPicker(layout, techMenuTitle_, column);
    connect(techLevel_, &QComboBox::activated, this, [this](int index) {
        model_.options().maxTechLevel = static_cast<TechnologyLevel>(techLevel_->itemData(index).toInt());
    });

    layout->addSpacing(6);
    layout->addWidget(heading(tr("System Awareness"), column), 0, Qt::AlignHCenter);
    // The order here is a contract: aware_[0], aware_[1] and aware_[2] are read in the same order
    // in refreshOptions(), and refreshUniverseTexts() labels them by the same index. A change of
    // order in one place would put a title beside the wrong option.
    bool Options::*awareness[3] = {&Options::velmarisAware, &Options::satharAware, &Options::otherAware};
    for (int i = 0; i < 3; ++i)
        aware_[i] = addToggle(layout, QString(), awareness[i]);
    layout->addSpacing(6);
    layout->addWidget(heading(tr("Survey Status"), column), 0, Qt::AlignHCenter);
    surveyed_ = addToggle(layout, tr("Surveyed"), &Options::surveyed);
    layout->addStretch(1);
    // As wide as its widest text, which the scale and the universe set later.
    column->setMinimumWidth(200);
    // The fixed policy holds the column at its size hint, never under 200, so spare width does not
    // spread it and a longer text set later can still widen it.
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return column;
}

QWidget* SystemGeneratorView::buildPreview() {
    auto* column = new QWidget(this);
    previewLayout_ = new QVBoxLayout(column);
    previewLayout_->setContentsMargins(8, 0, 8, 8);
    previewLayout_->setSpacing(1);
    previewLayout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* system = titleText(tr("SYSTEM"), 18, column);
    system->setContentsMargins(0, 3, 0, 3);
    previewLayout_->addWidget(system);
    // The generator is asked for its system before the first roll, so the views start from
    // whatever it holds at construction; refreshPreview() gives them the later ones.
    const StarSystem& shown = model_.generator().starSystem();
    summary_ = new StarSystemView(shown, false, kViewWidth, column);
    previewLayout_->addWidget(summary_);
    worlds_ = new SystemWorldsView(false, shown, kViewWidth, 900, false, column);
    previewLayout_->addWidget(worlds_);

    auto* notesBox = new RoundedBox(ThemeColor::parameterBackground, 8, column);
    auto* notesLayout = new QVBoxLayout(notesBox);
    notesLayout->setContentsMargins(8, 8, 8, 8);
    notesLayout->setSpacing(2);
    auto* notesTitle = new QLabel(tr("System Notes:"), notesBox);
    notesTitle->setFont(textStyle::bold(textStyle::callout()));
    notesLayout->addWidget(notesTitle);
    notes_ = new NotesEditor(notesBox);
    notes_->setAccessibleName(tr("System Notes"));
    // Notes are stored in the options as they are edited, like the system name, and nothing on
    // screen is rebuilt for them.
    connect(notes_, &NotesEditor::notesEdited, this,
            [this](const QString& text) { model_.options().systemNotes = text.toStdString(); });
    notesLayout->addWidget(notes_);
    notesBox->setFixedWidth(kViewWidth + 10);
    notesBox->setMinimumHeight(60);
    // The holder gives the notes box space above and below it; margins in the box's own layout
    // would fall inside the box.
    auto* notesHolder = new QWidget(column);
    auto* holderLayout = new QVBoxLayout(notesHolder);
    holderLayout->setContentsMargins(0, 2, 0, 8);
    holderLayout->addWidget(notesBox);
    previewLayout_->addWidget(notesHolder);

    auto* mainWorld = new QWidget(column);
    auto* mainLayout = new QHBoxLayout(mainWorld);
    mainLayout->setContentsMargins(0, 0, 0, 3);
    mainLayout->addWidget(titleText(tr("MAIN WORLD"), 18, mainWorld));
    mainLayout->addStretch(1);
    auto* columns = new QLabel(QStringLiteral("StpSizAtm.Hyd.PopGovLaw-TL B PBG Day\\Year [TC]"), mainWorld);
    columns->setFont(textStyle::mono(textStyle::caption()));
    mainLayout->addWidget(columns);
    mainWorld->setFixedWidth(kViewWidth + 10);
    // Must stay the last widget added here: refreshPreview() appends the world editor to the same
    // layout, which puts it right under this heading.
    previewLayout_->addWidget(mainWorld);
    return column;
}

void SystemGeneratorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // the window came back from being minimised: the screen was not shown anew
    // This runs each time the screen is shown anew, so coming back to it also replaces the system
    // on screen by a new roll. The timer below is bound to this widget, and a roll still waiting
    // when the widget is destroyed is dropped.
    model_.prepareOnAppear(*universe_);
    refreshOptions();
    // Rolled after the handler, with the options as the universe's scale left them.
    QTimer::singleShot(0, this, &SystemGeneratorView::generate);
}

void SystemGeneratorView::generate() {
    // The system is rolled before either refresh, since both read the result. refreshOptions()
    // also renews the commit button's label on its way through refreshUniverseTexts().
    model_.generator().generateSystem();
    refreshOptions();  // a rolled luminosity shows in its menu
    refreshPreview();
}

void SystemGeneratorView::commit() {
    model_.generator().commitSystem(*universe_);
    // Called directly, so the button's label is renewed whichever fields the universe reports as
    // changed; the change handler reacts to the data field alone.
    refreshUniverseTexts();
}

// Writes the model's options to the controls and never the other way round, so it can be called
// after any change to the model. It also brings the enabled states, the technology texts and the
// universe's texts up to date.
void SystemGeneratorView::refreshOptions() {
    const SystemGenerator::Options& o = model_.options();
    auto check = [](QCheckBox* box, bool on) {
        // setChecked() emits toggled just as a click does. Without the blocker, a box brought into
        // line with the model would write to the model and start another refresh from within this
        // one.
        const QSignalBlocker block(box);
        box->setChecked(on);
    };
    check(randomStar_, o.randomStar);
    check(binary_, o.binary);
    check(randomLuminosity_, o.randomLuminosity);
    check(swn_, o.swnTL);
    check(randomTL_, o.randomTL);
    check(aware_[0], o.velmarisAware);
    check(aware_[1], o.satharAware);
    check(aware_[2], o.otherAware);
    check(surveyed_, o.surveyed);
    // The model decides which controls are usable; the view only applies the answer, and a
    // disabled control still shows its option's value.
    binary_->setEnabled(model_.binaryEnabled());
    randomLuminosity_->setEnabled(model_.randomLuminosityEnabled());
    for (QComboBox* picker : {spectralType_, temperature_, luminosity_})
        picker->setEnabled(model_.starPickersEnabled());
    // findData() gives -1 for a value that is not in the menu, and the menu then shows no choice.
    spectralType_->setCurrentIndex(spectralType_->findData(static_cast<int>(o.spectralType)));
    temperature_->setCurrentIndex(temperature_->findData(static_cast<int>(o.temperature)));
    luminosity_->setCurrentIndex(luminosity_->findData(static_cast<int>(o.luminosity)));
    techHeading_->setText(toQString(model_.techLevelHeading()));
    techMenuTitle_->setText(toQString(model_.techLevelMenuTitle()));
    techLevel_->setAccessibleName(techMenuTitle_->text());
    fillTechLevels();
    refreshUniverseTexts();
}

void SystemGeneratorView::fillTechLevels() {
    const auto levels = model_.techLevelChoices();
    const QSignalBlocker block(techLevel_);
    // The menu is refilled only when the number of levels or the first level differs, so two sets
    // of choices must differ in one of these to be told apart. A menu of ten entries is refilled
    // for a list of eight because of the count, and for another list of ten only if its first
    // level is different. The list must not be empty, since its front is read when the counts
    // agree.
    if (techLevel_->count() != static_cast<int>(levels.size()) ||
        techLevel_->itemData(0).toInt() != static_cast<int>(levels.front())) {
        techLevel_->clear();
        for (TechnologyLevel level : levels)
            techLevel_->addItem(toQString(toString(level)), static_cast<int>(level));
    }
    // Done even when the entries were kept, because the chosen level may have changed while the
    // choices did not.
    techLevel_->setCurrentIndex(techLevel_->findData(static_cast<int>(model_.options().maxTechLevel)));
}

void SystemGeneratorView::refreshLocation() {
    const SystemGenerator::Options& o = model_.options();
    sectorX_->setValue(o.sectorX);
    sectorY_->setValue(o.sectorY);
    column_->setValue(o.homeworldColumn);
    row_->setValue(o.homeworldRow);
    sectorXLabel_->setText(toQString(model_.sectorXText()));
    sectorYLabel_->setText(toQString(model_.sectorYText()));
    hex_->setText(toQString(model_.hexText()));
    // Asked for here and in refreshUniverseTexts(), so the label is current after a move to
    // another hex as well as after a change in the universe.
    commit_->setText(toQString(model_.generator().commitButtonLabel(*universe_)));
}

void SystemGeneratorView::refreshUniverseTexts() {
    // The lock text is optional, and its presence alone decides between the lock row and the SWN
    // box, so exactly one of the two is set visible.
    const auto lock = model_.scaleLockText(*universe_);
    scaleLock_->setText(lock ? toQString(*lock) : QString());
    scaleLockRow_->setVisible(lock.has_value());
    swn_->setVisible(!lock);
    const auto titles = GeneratorScreenModel::awarenessTitles(*universe_);
    for (int i = 0; i < 3; ++i)
        aware_[i]->setText(toQString(titles[static_cast<std::size_t>(i)]));
    commit_->setText(toQString(model_.generator().commitButtonLabel(*universe_)));
}

// Passes the current system to the summary and the worlds view, then deals with the world editor
// in one of three ways: remove it when there is no main world, update the one already there, or
// create it.
void SystemGeneratorView::refreshPreview() {
    const StarSystem& shown = model_.generator().starSystem();
    summary_->setStarSystem(shown);
    worlds_->setStarSystem(shown);
    const bool hasMainWorld = shown.mainWorldIndex().has_value();
    if (!hasMainWorld) {
        // Deleting the panel also takes it out of the layout, and a null pointer is harmless to
        // delete. The reset matters: the next system with a main world must find null here in
        // order to build a new panel.
        delete worldEditor_;
        worldEditor_ = nullptr;
        return;
    }
    if (worldEditor_) {
        // The existing panel is kept and given the new counts. Its world is not passed along,
        // since the binding made at its creation asks the generator anew at each call.
        worldEditor_->setSystemCounts(shown.planetoidBelts, shown.gasGiant);
        return;
    }
    // The binding connects the panel to the generator without giving it the generator itself. An
    // edit is stored first, and the summary and worlds view are then redrawn from the stored
    // system; the panel is left alone, as the edit came from it.
    WorldBinding binding{[this] { return model_.generator().mainWorld(); },
                         [this](WorldData world) {
                             model_.generator().setMainWorld(std::move(world));
                             const StarSystem& edited = model_.generator().starSystem();
                             summary_->setStarSystem(edited);
                             worlds_->setStarSystem(edited);
                         }};
    worldEditor_ = new WorldEditPanel(universe_, *context_.dialogs, std::move(binding), shown.planetoidBelts,
                                      shown.gasGiant, kViewWidth, kMenuWidth, this);
    // Appended after the main world heading, which buildPreview() added last.
    previewLayout_->addWidget(worldEditor_);
}

void registerGeneration(AppRegistry& registry) {
    const AppContext& context = registry.context();
    // The function keeps a reference to the registry's context, which must therefore outlive it.
    // Each call builds a new view without a parent, on the universe that is current at that
    // moment.
    registry.addScreen(Destination::Kind::generator, [&context](const Destination&) -> QWidget* {
        return new SystemGeneratorView(context);
    });
}

}  // namespace orv
