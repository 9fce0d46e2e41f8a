#pragma once
// The About window, the referee page windows with their "Referee" menu, and the update check
// behind "Check for Updates…". Made once at start-up: registers the window contents, owns the
// update checker, and equips the menus of every main window the registry opens.

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

class AppMenus;
class UpdateChecker;
class UpdateCheckController;
class WindowRegistry;
struct AppContext;

class ShellWindows : public QObject {
    Q_OBJECT
public:
    // Uses the context's window registry, settings, task runner and dialog service, which must
    // outlive this object. `pictureFolders` overrides where referee pictures are looked for.
    explicit ShellWindows(AppContext& context, QObject* parent = nullptr,
                          std::optional<std::vector<std::filesystem::path>> pictureFolders = std::nullopt);
    ~ShellWindows() override;

    // Adds the "Referee" menu and wires "Check for Updates…"; once per menu bar.
    void attachMenus(AppMenus& menus);

    // Null when the context has no task runner.
    UpdateChecker* updateChecker() const { return checker_.get(); }

private:
    AppContext& context_;
    std::unique_ptr<UpdateChecker> checker_;
};

// Registers the contents of the "about" and "referee-image" windows only (no menus).
void registerShellWindowContents(WindowRegistry& windows, AppContext& context,
                                 std::vector<std::filesystem::path> pictureFolders);

}  // namespace orv
