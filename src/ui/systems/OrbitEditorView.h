#pragma once
// The orbit rows of the world pane: main world, star (with two stars or more), what the world
// orbits, its sun or satellite orbit and its type. Each choice goes to the editor session;
// refresh() reads the rows again from the session.

#include <QWidget>

#include "core/util/Uuid.h"

class QCheckBox;
class QComboBox;

namespace orv {

class ProfileRowView;
class SystemEditorSession;

class OrbitEditorView : public QWidget {
    Q_OBJECT
public:
    OrbitEditorView(SystemEditorSession& session, Uuid worldId, int viewWidth, QWidget* parent = nullptr);

    void refresh();

    QCheckBox* mainWorldToggle() const { return mainWorld_; }
    QComboBox* starPicker() const { return star_; }
    QComboBox* orbitsPicker() const { return orbits_; }
    QComboBox* sunOrbitPicker() const { return sunOrbit_; }
    QComboBox* satelliteOrbitPicker() const { return satelliteOrbit_; }
    QComboBox* typePicker() const { return type_; }
    bool showsStarRow() const;
    bool showsSatelliteOrbit() const;

private:
    ProfileRowView* row(const QString& name, QWidget* control, int viewWidth);

    SystemEditorSession& session_;
    Uuid worldId_;
    QCheckBox* mainWorld_;
    QComboBox* star_;
    QComboBox* orbits_;
    QComboBox* sunOrbit_;
    QComboBox* satelliteOrbit_;
    QComboBox* type_;
    ProfileRowView* starRow_ = nullptr;
    ProfileRowView* sunOrbitRow_ = nullptr;
    ProfileRowView* satelliteOrbitRow_ = nullptr;
};

}  // namespace orv
