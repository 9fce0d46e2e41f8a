#pragma once
// A DialogService that answers from a script and records what it was asked, so flows that ask
// questions run in tests without a modal loop. An unscripted question fails the test.

#include "core/app/DialogService.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace orv::testing {

class ScriptedDialogService final : public DialogService {
public:
    struct Asked {
        std::string kind;  // "alert", "confirm", "prompt", "save", "open"
        std::string title;
        std::string message;   // alert/confirm message; prompt initial text; save proposed name
        std::string button;    // confirm/prompt accepting button
        bool destructive = false;
    };

    // Answers, used in order by the questions that take them.
    ScriptedDialogService& confirmWith(bool answer) { return push(Answer{answer}); }
    ScriptedDialogService& typeText(std::optional<std::string> text) { return push(Answer{std::move(text)}); }
    ScriptedDialogService& choosePath(std::optional<std::filesystem::path> path) { return push(Answer{std::move(path)}); }

    void alert(const std::string& title, const std::string& message) override {
        asked.push_back({"alert", title, message, "OK", false});
    }
    bool confirm(const Confirmation& c) override {
        asked.push_back({"confirm", c.title, c.message, c.confirmTitle, c.destructive});
        return take<bool>("confirm " + c.title);
    }
    std::optional<std::string> promptText(const TextPrompt& p) override {
        asked.push_back({"prompt", p.title, p.initialText, p.acceptTitle, false});
        return take<std::optional<std::string>>("prompt " + p.title);
    }
    std::optional<std::filesystem::path> chooseSaveFile(const std::string& title, const std::string& proposedName,
                                                        const std::vector<FileTypeFilter>&) override {
        asked.push_back({"save", title, proposedName, "", false});
        return take<std::optional<std::filesystem::path>>("save " + title);
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string& title,
                                                        const std::vector<FileTypeFilter>&) override {
        asked.push_back({"open", title, "", "", false});
        return take<std::optional<std::filesystem::path>>("open " + title);
    }

    bool scriptUsedUp() const { return answers_.empty(); }
    std::vector<Asked> asked;

private:
    using Answer = std::variant<bool, std::optional<std::string>, std::optional<std::filesystem::path>>;
    ScriptedDialogService& push(Answer a) {
        answers_.push_back(std::move(a));
        return *this;
    }
    template <class T>
    T take(const std::string& what) {
        if (answers_.empty() || !std::holds_alternative<T>(answers_.front()))
            throw std::logic_error("unscripted dialog: " + what);
        T value = std::get<T>(std::move(answers_.front()));
        answers_.pop_front();
        return value;
    }
    std::deque<Answer> answers_;
};

}  // namespace orv::testing
