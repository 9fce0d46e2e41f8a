#pragma once
// Every alert, confirmation, text prompt and file panel goes through this interface, so the
// flows that ask questions live in core and tests answer them with a scripted fake.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// One file type offered by a file panel ("JSON", {"json"}).
struct FileTypeFilter {
    std::string description;
    std::vector<std::string> extensions;  // without the leading dot; none: every file
};

// What an alert tells; its icon follows.
enum class AlertKind {
    information,  // a result: "You're Up to Date", "A New Version Is Available"
    warning,      // a question before a destructive action
    critical,     // a failure
};

// Texts of a confirmation alert: its title, message, and the confirming button.
struct Confirmation {
    std::string title;
    std::string message;
    std::string confirmTitle;
    bool destructive = false;              // the confirming button is marked destructive
    std::string cancelTitle = "Cancel";

    AlertKind kind() const { return destructive ? AlertKind::warning : AlertKind::information; }
};

// Texts of an alert with a single text field.
struct TextPrompt {
    std::string title;
    std::string message;  // may be empty: no message line
    std::string placeholder;
    std::string initialText;
    std::string acceptTitle;
    std::string cancelTitle = "Cancel";
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // An alert with one dismissing button ("OK").
    virtual void alert(const std::string& title, const std::string& message, AlertKind kind) = 0;
    // An alert that reports a failure.
    void alert(const std::string& title, const std::string& message) { alert(title, message, AlertKind::critical); }
    // True when the user chose the confirming button. Its icon is a warning when the action is
    // destructive, information otherwise.
    virtual bool confirm(const Confirmation& confirmation) = 0;
    // The text when the user accepted, nullopt when cancelled.
    virtual std::optional<std::string> promptText(const TextPrompt& prompt) = 0;
    // A save panel proposing `proposedName`; nullopt when cancelled.
    virtual std::optional<std::filesystem::path> chooseSaveFile(const std::string& title,
                                                                const std::string& proposedName,
                                                                const std::vector<FileTypeFilter>& types) = 0;
    // An open panel for exactly one file; nullopt when cancelled.
    virtual std::optional<std::filesystem::path> chooseOpenFile(const std::string& title,
                                                                const std::vector<FileTypeFilter>& types) = 0;
    // An open panel for exactly one existing folder; nullopt when cancelled.
    virtual std::optional<std::filesystem::path> chooseFolder(const std::string& title) = 0;
    // A save panel for a folder to be made, proposing `proposedName`: the path it is to have
    // (which the caller creates); nullopt when cancelled.
    virtual std::optional<std::filesystem::path> chooseNewFolder(const std::string& title,
                                                                 const std::string& proposedName) = 0;
};

}  // namespace orv
