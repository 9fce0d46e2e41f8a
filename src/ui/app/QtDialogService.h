#pragma once
// Alerts, prompts and file panels with Qt, over the active window.

#include "core/util/DialogService.h"

namespace orv {

class QtDialogService final : public DialogService {
public:
    void alert(const std::string& title, const std::string& message) override;
    bool confirm(const Confirmation& confirmation) override;
    std::optional<std::string> promptText(const TextPrompt& prompt) override;
    std::optional<std::filesystem::path> chooseSaveFile(const std::string& title, const std::string& proposedName,
                                                        const std::vector<FileTypeFilter>& types) override;
    std::optional<std::filesystem::path> chooseOpenFile(const std::string& title,
                                                        const std::vector<FileTypeFilter>& types) override;
};

}  // namespace orv
