#pragma once
// The editing pane of a selected world: its name with the profile legend, the orbit rows, then
// the gas-giant panel for a giant or the world edit panel for every other body. The data panel
// is swapped when the world's type turns into a giant or back.

#include <QWidget>

#include "core/util/Uuid.h"

#include <memory>

class QLabel;

namespace orv {

class DialogService;
class ElidedText;
class GasGiantPanel;
class OrbitEditorView;
class SystemEditorSession;
class VelmariUniverse;
class WorldEditPanel;

class SystemEditorWorldPane : public QWidget {
    Q_OBJECT
public:
    SystemEditorWorldPane(SystemEditorSession& session, std::shared_ptr<VelmariUniverse> universe,
                          DialogService& dialogs, Uuid worldId, int viewWidth, QWidget* parent = nullptr);

    const Uuid& worldId() const { return worldId_; }
    // Reads the world again; called after every change of the working system.
    void refresh();

    ElidedText* title() const { return title_; }
    QLabel* legend() const { return legend_; }
    OrbitEditorView* orbitEditor() const { return orbits_; }
    GasGiantPanel* gasGiantPanel() const { return gasGiant_; }
    WorldEditPanel* worldEditPanel() const { return worldEdit_; }

private:
    void showDataPanel(bool giant);

    SystemEditorSession& session_;
    std::shared_ptr<VelmariUniverse> universe_;
    DialogService& dialogs_;
    Uuid worldId_;
    int viewWidth_;
    ElidedText* title_;
    QLabel* legend_;
    OrbitEditorView* orbits_;
    GasGiantPanel* gasGiant_ = nullptr;
    WorldEditPanel* worldEdit_ = nullptr;
};

}  // namespace orv
