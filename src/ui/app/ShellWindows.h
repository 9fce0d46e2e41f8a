#pragma once
// The About window, the referee page windows with their "Referee" menu, and the update check
// behind "Check for Updates…": registered with the window registry and the menus at start-up.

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
    // Uses the context's window registry, settings, scheduler and dialog service, which must
    // outlive this object. `pictureFolders` overrides where referee pictures are looked for.
    ShellWindows(AppContext& context, AppMenus& menus, QObject* parent = nullptr,
                 std::optional<std::vector<std::filesystem::path>> pictureFolders = std::nullopt);
    ~ShellWindows() override;

    UpdateChecker& updateChecker() const { return *checker_; }

private:
    std::unique_ptr<UpdateChecker> checker_;
};

// Registers the contents of the "about" and "referee-image" windows only (no menus).
void registerShellWindowContents(WindowRegistry& windows, AppContext& context,
                                 std::vector<std::filesystem::path> pictureFolders);

}  // namespace orv
