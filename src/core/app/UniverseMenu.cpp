/*
 * Turns the menu's commands into dialog steps and hands the user's answers to the UniverseManager,
 * which does the actual work. A cancelled prompt or file dialog ends the command before the
 * manager is asked to change anything. Backup and restore finish later through callbacks, which
 * hold a weak pointer to self_ and do nothing once the menu is gone. Restoring runs in stages:
 * restoreBackup starts the read, restoreRead asks about overwriting, and a last callback reports a
 * failure. Load and delete errors wait in the manager until presentManagerErrors shows them.
 */
#include "core/app/UniverseMenu.h"

#include "core/universe/UniverseManager.h"
#include "core/util/DialogService.h"
#include "core/util/DisplayText.h"
#include "core/util/FileNames.h"

namespace orv {

namespace {
const std::vector<FileTypeFilter> kJsonFiles{{"JSON", {"json"}}};
}  // namespace

UniverseMenu::UniverseMenu(UniverseManager& manager, DialogService& dialogs) : manager_(manager), dialogs_(dialogs) {}

// Rows keep the order of the manager's headers. If the open universe isn't listed, no row has
// isOpen set. There must be an open universe, as current() is dereferenced.
std::vector<UniverseMenu::UniverseRow> UniverseMenu::universeRows() const {
    std::vector<UniverseRow> rows;
    const Uuid& open = manager_.current()->id();
    for (const auto& header : manager_.headers())
        rows.push_back({header, header.id == open, "Switch to " + displayText(header.name),
                        "Delete " + displayText(header.name) + "\u2026"});
    return rows;
}

const std::string& UniverseMenu::currentName() const { return manager_.current()->name(); }

std::string UniverseMenu::deleteCurrentTitle() const { return "Delete " + displayText(currentName()) + "\u2026"; }

void UniverseMenu::switchTo(const Uuid& id) { manager_.loadUniverse(id); }

void UniverseMenu::newUniverse() {
    // The draft may still hold the name from an earlier create or rename, so it is emptied before
    // the prompt is filled from it.
    draftName_.clear();
    TextPrompt prompt{"New Universe", "Create a new, empty universe.", "Name", draftName_, "Create"};
    auto name = dialogs_.promptText(prompt);
    if (!name) return;
    draftName_ = *name;
    manager_.createUniverse(draftName_);
}

void UniverseMenu::renameUniverse() {
    draftName_ = currentName();
    TextPrompt prompt{"Rename Universe", "", "Name", draftName_, "Rename"};
    auto name = dialogs_.promptText(prompt);
    if (!name) return;
    draftName_ = *name;
    manager_.renameCurrentUniverse(draftName_);
}

void UniverseMenu::deleteUniverse(const std::optional<Header>& header) {
    const std::string subject = header ? displayText(header->name) : std::string("this universe");
    Confirmation confirmation{"Delete Universe", "Delete \"" + subject + "\"? This can't be undone.", "Delete", true};
    if (!dialogs_.confirm(confirmation)) return;
    if (header) manager_.deleteUniverse(header->id);
    // Shows whatever the manager has recorded by now, so a load error still waiting appears here
    // too.
    presentManagerErrors();
}

// Matches by id, so a second universe of the same name can't be picked. The entry is a copy and
// doesn't depend on the manager's list, which the deletion may change.
void UniverseMenu::deleteCurrentUniverse() {
    std::optional<Header> entry;
    for (const auto& header : manager_.headers()) {
        if (header.id == manager_.current()->id()) {
            entry = header;
            break;
        }
    }
    deleteUniverse(entry);
}

std::string UniverseMenu::proposedBackupFileName(const std::string& universeName) {
    return plainFileName(universeName, "-backup.json", "");
}

void UniverseMenu::backupUniverse() {
    auto universe = manager_.current();
    auto path = dialogs_.chooseSaveFile("Backup Universe", proposedBackupFileName(universe->name()), kJsonFiles);
    if (!path) return;
    // Encoded and written on a worker from a snapshot: edits go on meanwhile, and the copy holds
    // the universe as it was when asked for. The outcome may come after the menu is gone.
    std::weak_ptr<UniverseMenu*> menu = self_;
    // The path is copied into the callback because the local one is gone when the outcome arrives.
    // Success is only logged; a failure is logged and shown.
    manager_.backUpCurrentUniverse(*path, [menu, file = *path](const Status& written) {
        const auto self = menu.lock();
        if (!self)
            return;
        // self_ owns just a pointer to the menu, so locking it shows that the menu exists but
        // doesn't prolong its life.
        UniverseMenu& m = **self;
        if (written) {
            m.manager_.log().write("Universe backed up to: " + file.string());
            return;
        }
        m.manager_.log().write("Universe backup failed: " + written.error());
        m.dialogs_.alert("Backup Failed", "The universe couldn't be backed up: " + written.error());
    });
}

void UniverseMenu::showRestoreError(std::string text) {
    // Stored before the alert opens, so restoreError() already returns the text while the alert is
    // up.
    restoreError_ = std::move(text);
    dialogs_.alert("Restore Error",
                   restoreError_->empty() ? "Unknown error occurred while restoring the backup." : *restoreError_);
}

void UniverseMenu::restoreBackup() {
    auto path = dialogs_.chooseOpenFile("Restore Backup", kJsonFiles);
    if (!path) return;
    // A backup may be as large as a universe: it is read off the main thread. The outcomes may
    // come later; the menu may be gone by then.
    std::weak_ptr<UniverseMenu*> menu = self_;
    manager_.readBackup(*path, [menu](Result<std::shared_ptr<VelmariUniverse>> read) {
        if (auto self = menu.lock()) (*self)->restoreRead(std::move(read));
    });
}

void UniverseMenu::restoreRead(Result<std::shared_ptr<VelmariUniverse>> read) {
    if (!read) {
        showRestoreError("Failed to restore backup: " + read.error());
        return;
    }
    std::shared_ptr<VelmariUniverse> pending = *read;
    if (manager_.isListed(pending->id())) {
        Confirmation confirmation{"Overwrite Universe?",
                                  "A universe named \"" + displayText(pending->name()) +
                                      "\" already exists and will be replaced with the contents of this backup.",
                                  "Overwrite", true};
        // Declining drops the universe that was read, and the listed one stays as it is.
        if (!dialogs_.confirm(confirmation)) return;
    }
    std::weak_ptr<UniverseMenu*> menu = self_;
    manager_.restoreUniverse(pending, [menu](const Status& restored) {
        if (auto self = menu.lock(); self && !restored)
            (*self)->showRestoreError("Failed to restore backup: " + restored.error());
    });
}

// Both errors can appear in one call, the load error first. Each text is a copy, and clearing it
// in the manager keeps the next call from showing it again.
void UniverseMenu::presentManagerErrors() {
    if (const auto text = manager_.loadError()) {
        dialogs_.alert("Couldn't Open Universe", *text);
        manager_.setLoadError(std::nullopt);
    }
    if (const auto text = manager_.deleteError()) {
        dialogs_.alert("Couldn't Delete Universe", *text);
        manager_.setDeleteError(std::nullopt);
    }
}

}  // namespace orv
