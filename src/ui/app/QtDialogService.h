#pragma once
// Alerts, prompts and file panels with Qt, over the active window. Every dialog is window-modal,
// carries no minimise or maximise button, and is wide enough for its title and message.

#include "core/util/DialogService.h"

#include <memory>

class QDialog;
class QLineEdit;
class QMessageBox;
class QWidget;

namespace orv {

class QtDialogService final : public DialogService {
public:
    using DialogService::alert;
    void alert(const std::string& title, const std::string& message, AlertKind kind) override;
    bool confirm(const Confirmation& confirmation) override;
    std::optional<std::string> promptText(const TextPrompt& prompt) override;
    std::optional<std::filesystem::path> chooseSaveFile(const std::string& title, const std::string& proposedName,
                                                        const std::vector<FileTypeFilter>& types) override;
    std::optional<std::filesystem::path> chooseOpenFile(const std::string& title,
                                                        const std::vector<FileTypeFilter>& types) override;
    std::optional<std::filesystem::path> chooseFolder(const std::string& title) override;
    std::optional<std::filesystem::path> chooseNewFolder(const std::string& title,
                                                         const std::string& proposedName) override;

    // The dialogs as they are shown, built without running them (tests look at them).
    static std::unique_ptr<QMessageBox> makeAlert(const std::string& title, const std::string& message,
                                                  AlertKind kind, QWidget* parent = nullptr);
    static std::unique_ptr<QMessageBox> makeConfirmation(const Confirmation& confirmation, QWidget* parent = nullptr);
    // `field` receives the prompt's text field.
    static std::unique_ptr<QDialog> makePrompt(const TextPrompt& prompt, QLineEdit** field, QWidget* parent = nullptr);
    // The width of a dialog showing `title` and `message`: at least 360 pixels, wider for a long
    // message (so it wraps onto a few lines, not a tall column) and for a long title.
    static int dialogWidth(const QWidget& dialog, const std::string& title, const std::string& message);
};

}  // namespace orv
