#pragma once
// The editing pane for one star: proper name with the class code beside it, the spectral type,
// decimal, luminosity and (for a companion) orbit rows with their menus, and the mass,
// habitable-zone and diameter read-outs. Reads and writes the star through the editor session.

#include <QWidget>

#include "core/util/Uuid.h"

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace orv {

class ProfileRowView;
class SystemEditorSession;
struct Star;

class StarEditPanel : public QWidget {
    Q_OBJECT
public:
    StarEditPanel(SystemEditorSession& session, Uuid starId, bool isPrimary, int viewWidth = 500,
                  int menuWidth = 150, QWidget* parent = nullptr);

    void refresh();

    QLineEdit* nameField() const { return name_; }
    QLabel* classCode() const { return classCode_; }
    ProfileRowView* spectralRow() const { return spectral_; }
    ProfileRowView* orbitRow() const { return orbit_; }
    QMenu* spectralMenu() const { return spectralMenu_; }
    QMenu* decimalMenu() const { return decimalMenu_; }
    QMenu* luminosityMenu() const { return luminosityMenu_; }
    QMenu* orbitMenu() const { return orbitMenu_; }
    // Every value and read-out shown, top to bottom.
    QStringList shownValues() const;

private:
    ProfileRowView* editRow(const QString& name, QMenu*& menu);
    void fillMenus(const Star& star);
    void edit(const std::function<void(Star&)>& change);

    SystemEditorSession& session_;
    Uuid starId_;
    bool isPrimary_;
    QLineEdit* name_ = nullptr;
    QLabel* classCode_ = nullptr;
    ProfileRowView* spectral_ = nullptr;
    ProfileRowView* decimal_ = nullptr;
    ProfileRowView* luminosity_ = nullptr;
    ProfileRowView* orbit_ = nullptr;
    ProfileRowView* mass_ = nullptr;
    ProfileRowView* habitableZone_ = nullptr;
    ProfileRowView* diameter_ = nullptr;
    QMenu* spectralMenu_ = nullptr;
    QMenu* decimalMenu_ = nullptr;
    QMenu* luminosityMenu_ = nullptr;
    QMenu* orbitMenu_ = nullptr;
};

}  // namespace orv
