/*
 * Shows one world's orbit settings in rows of controls and writes each choice to the session.
 * refresh() takes one state snapshot from the session and fills the controls without triggering a
 * write. The handlers do not refresh the view themselves, so after a change in the session its
 * owner must call refresh() for dependent rows and options to follow.
 */
#include "ui/systems/OrbitEditorView.h"

#include "core/systems/editing/SystemEditorSession.h"
#include "ui/app/QtText.h"
#include "ui/systems/ProfileRowView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <optional>

namespace orv {

namespace {

QComboBox* picker(const QString& name, int width, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setAccessibleName(name);
    box->setFixedWidth(width);
    // With the fixed width, this keeps long options from influencing the size of the row.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

// Replaces the options when they differ, then shows `current` (-1: none).
void showOptions(QComboBox* box, const QStringList& labels, const QList<QVariant>& values, int current) {
    // Clearing and filling a box moves its current index; the block keeps those steps from being
    // signalled.
    const QSignalBlocker block(box);
    bool same = box->count() == labels.size();
    // The counts are compared first, and the loop stops at the first difference, so the indices
    // stay inside both lists.
    for (int i = 0; same && i < labels.size(); ++i)
        same = box->itemText(i) == labels[i] && box->itemData(i) == values[i];
    if (!same) {
        box->clear();
        for (int i = 0; i < labels.size(); ++i)
            box->addItem(labels[i], values[i]);
    }
    // Needed after a refill too: adding to an empty box selects its first item, so -1 has to be
    // set explicitly to show none.
    box->setCurrentIndex(current);
}

}  // namespace

// The session is held by reference and must outlive the view. The controls are created first, then
// placed in rows; only the rows that refresh() shows or hides are kept as members.
OrbitEditorView::OrbitEditorView(SystemEditorSession& session, Uuid worldId, int viewWidth, QWidget* parent)
    : QWidget(parent),
      session_(session),
      worldId_(worldId),
      mainWorld_(new QCheckBox(this)),
      star_(picker(tr("Star"), 220, this)),
      orbits_(picker(tr("Orbits"), 220, this)),
      sunOrbit_(picker(tr("Sun Orbit"), 90, this)),
      satelliteOrbit_(picker(tr("Satellite Orbit"), 90, this)),
      type_(picker(tr("World Type"), 220, this)) {
    setObjectName(QStringLiteral("orbitEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    mainWorld_->setAccessibleName(tr("Main World"));
    layout->addWidget(row(tr("Main World"), mainWorld_, viewWidth));
    layout->addWidget(starRow_ = row(tr("Star"), star_, viewWidth));
    layout->addWidget(row(tr("Orbits"), orbits_, viewWidth));
    layout->addWidget(sunOrbitRow_ = row(tr("Sun Orbit"), sunOrbit_, viewWidth));
    layout->addWidget(satelliteOrbitRow_ = row(tr("Satellite Orbit"), satelliteOrbit_, viewWidth));
    layout->addWidget(row(tr("World Type"), type_, viewWidth));

    // The options never change while the pane lives: orbits 0 to 20 and the world types.
    {
        const QSignalBlocker block(sunOrbit_);
        // The raw value stored with each item is what refresh() searches for and what the handler
        // converts back.
        for (Orbits orbit : numberedOrbits())
            sunOrbit_->addItem(QString::number(rawValue(orbit)), static_cast<int>(rawValue(orbit)));
    }
    {
        const QSignalBlocker block(type_);
        for (WorldType type : allWorldTypes())
            type_->addItem(toQString(std::string(description(type))), static_cast<int>(type));
    }

    // toggled also fires when code sets the box, which is why refresh() blocks it. The pickers use
    // activated, which only a user's choice raises.
    connect(mainWorld_, &QCheckBox::toggled, this, [this](bool on) { session_.setMainWorld(worldId_, on); });
    connect(star_, &QComboBox::activated, this, [this](int index) {
        // activated fires even when the shown entry is picked again, so each picker handler
        // compares with the session first and skips a write that would change nothing.
        if (index != session_.orbitEditor(worldId_).starIndex)
            session_.moveWorldToStar(worldId_, index);
    });
    connect(orbits_, &QComboBox::activated, this, [this](int index) {
        // Entry 0 is the star itself and leaves this empty, meaning no parent world; the later
        // entries carry a world's id.
        std::optional<Uuid> chosen;
        if (index > 0)
            chosen = Uuid::parse(orbits_->itemData(index).toString().toStdString());
        if (chosen != session_.orbitEditor(worldId_).parent)
            session_.setParentWorld(worldId_, chosen);
    });
    connect(sunOrbit_, &QComboBox::activated, this, [this](int index) {
        const auto orbit = orbitsFromRawValue(sunOrbit_->itemData(index).toInt());
        // A number that is no known orbit yields nothing and is ignored.
        if (orbit && *orbit != session_.orbitEditor(worldId_).sunOrbit)
            session_.setSunOrbit(worldId_, *orbit);
    });
    connect(satelliteOrbit_, &QComboBox::activated, this, [this](int index) {
        // This handler reads the label, not the item data, which holds a satellite index here. The
        // labels must therefore stay in the form parsePlanetOrbits() reads.
        const auto orbit = parsePlanetOrbits(satelliteOrbit_->itemText(index).toStdString());
        if (orbit && *orbit != session_.orbitEditor(worldId_).satelliteOrbit)
            session_.setSatelliteOrbit(worldId_, *orbit);
    });
    connect(type_, &QComboBox::activated, this, [this](int index) {
        const auto type = static_cast<WorldType>(type_->itemData(index).toInt());
        if (type != session_.orbitEditor(worldId_).type)
            session_.setWorldType(worldId_, type);
    });
    refresh();
}

ProfileRowView* OrbitEditorView::row(const QString& name, QWidget* control, int viewWidth) {
    auto* view = new ProfileRowView({name}, viewWidth, this);
    view->setTrailingControl(control);
    return view;
}

bool OrbitEditorView::showsStarRow() const {
    // isHidden() reports the row's own flag, so the answer holds even before the pane is on
    // screen, when isVisible() would be false.
    return !starRow_->isHidden();
}

bool OrbitEditorView::showsSatelliteOrbit() const {
    return !satelliteOrbitRow_->isHidden();
}

void OrbitEditorView::refresh() {
    const OrbitEditorState state = session_.orbitEditor(worldId_);
    {
        const QSignalBlocker block(mainWorld_);
        mainWorld_->setChecked(state.mainWorld);
    }

    starRow_->setVisible(state.showsStarRow);
    QStringList starLabels;
    QList<QVariant> starValues;
    for (std::size_t i = 0; i < state.starChoices.size(); ++i) {
        starLabels << toQString(state.starChoices[i]);
        starValues << static_cast<int>(i);
    }
    // A world the session does not find falls back to the first star.
    showOptions(star_, starLabels, starValues, state.found ? static_cast<int>(state.starIndex) : 0);

    QStringList parentLabels{tr("The star directly")};
    QList<QVariant> parentValues{QString()};
    int parentIndex = 0;
    for (const WorldChoice& choice : state.parentChoices) {
        // The list's size before the append is the index this choice will get: the star entry
        // occupies 0, so the first world is 1 and the second 2. Without a match the index stays 0,
        // the star.
        if (state.parent == choice.id)
            parentIndex = static_cast<int>(parentLabels.size());
        parentLabels << toQString(choice.label);
        parentValues << toQString(choice.id.toString());
    }
    showOptions(orbits_, parentLabels, parentValues, parentIndex);

    // Exactly one of the two orbit rows is shown, depending on whether the world is a satellite.
    sunOrbitRow_->setVisible(!state.satellite);
    satelliteOrbitRow_->setVisible(state.satellite);
    {
        const QSignalBlocker block(sunOrbit_);
        // findData() returns -1 for an orbit that is not listed, which leaves the picker without a
        // selection.
        sunOrbit_->setCurrentIndex(sunOrbit_->findData(static_cast<int>(rawValue(state.sunOrbit))));
    }
    QStringList letters;
    QList<QVariant> letterValues;
    // Stays -1 when the current orbit is not among the choices offered, so the picker shows none
    // instead of a wrong letter.
    int letterIndex = -1;
    for (PlanetOrbits orbit : state.satelliteOrbitChoices) {
        if (orbit == state.satelliteOrbit)
            letterIndex = static_cast<int>(letters.size());
        letters << toQString(std::string(toString(orbit)));
        letterValues << static_cast<int>(satelliteIndex(orbit));
    }
    showOptions(satelliteOrbit_, letters, letterValues, letterIndex);
    {
        const QSignalBlocker block(type_);
        type_->setCurrentIndex(type_->findData(static_cast<int>(state.type)));
    }
}

}  // namespace orv
