#pragma once
// The universe menu of the sidebar footer: what it lists and the flows of its commands
// (switch, new, rename, delete, back up, restore), asking through the DialogService.

#include "core/universe/VelmariUniverse.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class DialogService;
class UniverseManager;

class UniverseMenu {
public:
    using Header = VelmariUniverse::Header;

    // One row per listed universe: the open one is a checkmark item, the others a submenu.
    struct UniverseRow {
        Header header;
        bool isOpen = false;
        std::string switchTitle;  // "Switch to " + name (a long name cut, see displayText)
        std::string deleteTitle;  // "Delete " + name + "…"
    };

    UniverseMenu(UniverseManager& manager, DialogService& dialogs);
    UniverseMenu(const UniverseMenu&) = delete;
    UniverseMenu& operator=(const UniverseMenu&) = delete;

    std::vector<UniverseRow> universeRows() const;
    const std::string& currentName() const;
    // "Delete " + the open universe's name + "…"
    std::string deleteCurrentTitle() const;

    // The checkmark row and the "Switch to" items; nothing happens for the open universe.
    void switchTo(const Uuid& id);
    void newUniverse();
    void renameUniverse();
    // Asks, then deletes `header`'s universe; with no header the alert names "this universe"
    // and deletes nothing.
    void deleteUniverse(const std::optional<Header>& header);
    // The bottom item: the listed entry of the open universe, if it is listed.
    void deleteCurrentUniverse();
    void backupUniverse();
    void restoreBackup();

    // Shows the manager's open and delete failures, clearing each once dismissed.
    void presentManagerErrors();

    // The file name a backup is proposed under: the name as one plain file name (see
    // plainFileName), cut so that it fits with "-backup.json".
    static std::string proposedBackupFileName(const std::string& universeName);

    const std::string& draftName() const { return draftName_; }
    const std::optional<std::string>& restoreError() const { return restoreError_; }

private:
    void showRestoreError(std::string text);
    void restoreRead(Result<std::shared_ptr<VelmariUniverse>> read);

    UniverseManager& manager_;
    DialogService& dialogs_;
    std::string draftName_;
    std::optional<std::string> restoreError_;
    std::shared_ptr<UniverseMenu*> self_ = std::make_shared<UniverseMenu*>(this);  // for outcomes told later
};

}  // namespace orv
