#pragma once
// The form that edits one world of a system: name and race, the profile code by code with its
// read-outs, notes, zone switches, tags and factions. Every edit goes through the host's binding
// (WorldEditForm); the panel keeps no copy of the world and never saves. The host calls
// refresh() whenever it changed the world itself (a new system, another selected world).

#include <QWidget>

#include "core/systems/RutterDestinations.h"
#include "core/systems/editing/WorldEditForm.h"
#include "core/systems/editing/WorldProfileMenus.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;

namespace orv {

class DialogService;
class NotesEditor;
class ProfileRowView;
class UWPView;
class VelmariUniverse;

class WorldEditPanel : public QWidget {
    Q_OBJECT
public:
    // `universe` offers the race and faction menus and receives added custom races (in memory);
    // `dialogs` asks for a custom race's name. `belts` and `gasGiants` are the system's counts
    // for the profile strip.
    WorldEditPanel(std::shared_ptr<VelmariUniverse> universe, DialogService& dialogs, WorldBinding binding,
                   std::int64_t belts, std::int64_t gasGiants, int viewWidth = 500, int menuWidth = 150,
                   QWidget* parent = nullptr);
    ~WorldEditPanel() override;

    WorldEditForm& form() { return form_; }
    void setSystemCounts(std::int64_t belts, std::int64_t gasGiants);
    // Redraws from the bound world; the zone switches are read again when it is another world.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildNameRow();
    QWidget* buildNotes();
    QWidget* buildZones();
    QWidget* buildTagsRow();
    QWidget* buildFactionsRow();
    ProfileRowView* addProfileRow(ProfileRow row);
    void fillProfileMenu(QMenu* menu, ProfileRow row);
    void fillBasesMenu(QMenu* menu);
    void fillRaceMenu(QMenu* menu);
    void fillTagsMenu(QMenu* menu);
    void fillFactionsMenu(QMenu* menu);
    void refreshFactionChips(const WorldData& world);
    // Runs one edit of the form, then redraws.
    template <class Edit>
    void edit(Edit&& change);

    std::shared_ptr<VelmariUniverse> universe_;
    DialogService& dialogs_;
    WorldEditForm form_;
    std::int64_t belts_;
    std::int64_t gasGiants_;
    int viewWidth_;
    int menuWidth_;

    QLineEdit* name_ = nullptr;
    QToolButton* race_ = nullptr;
    UWPView* uwp_ = nullptr;
    std::map<ProfileRow, ProfileRowView*> rows_;
    QToolButton* gravityMenu_ = nullptr;
    ProfileRowView* bases_ = nullptr;
    ProfileRowView* density_ = nullptr;
    ProfileRowView* dayYear_ = nullptr;
    ProfileRowView* pressure_ = nullptr;
    ProfileRowView* gear_ = nullptr;
    ProfileRowView* tradeClasses_ = nullptr;
    NotesEditor* notes_ = nullptr;
    QCheckBox* redZone_ = nullptr;
    QCheckBox* amberZone_ = nullptr;
    QCheckBox* refuellingStop_ = nullptr;
    QToolButton* tagsMenu_ = nullptr;
    QWidget* tagChips_ = nullptr;
    QWidget* factionChips_ = nullptr;
    std::vector<std::string> shownTags_;
    std::vector<FactionBadge> shownFactions_;
};

}  // namespace orv
