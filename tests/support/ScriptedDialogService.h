#pragma once
// A DialogService that answers from a script and records what it was asked, so flows that ask
// questions run in tests without a modal loop. An unscripted question fails the test.

#include "core/util/DialogService.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::testing {

class ScriptedDialogService final : public DialogService {
public:
    struct Asked {
        std::string kind;  // "alert", "confirm", "prompt", "save", "open", "folder", "new folder"
        std::string title;
        std::string message;   // alert/confirm message; prompt initial text; save proposed name
        std::string button;    // confirm/prompt accepting button
        bool destructive = false;
        AlertKind alertKind = AlertKind::information;  // the icon of an alert or confirmation
    };

    // Answers, used in order by the questions that take them.
    ScriptedDialogService& confirmWith(bool answer) {
        Answer a;
        a.kind = Answer::confirmKind;
        a.confirmed = answer;
        return push(std::move(a));
    }
    ScriptedDialogService& typeText(std::optional<std::string> text) {
        Answer a;
        a.kind = Answer::textKind;
        a.hasText = text.has_value();
        if (text) a.text = std::move(*text);
        return push(std::move(a));
    }
    ScriptedDialogService& choosePath(std::optional<std::filesystem::path> path) {
        Answer a;
        a.kind = Answer::pathKind;
        a.path = std::move(path);
        return push(std::move(a));
    }

    using DialogService::alert;
    void alert(const std::string& title, const std::string& message, AlertKind kind) override {
        asked.push_back({"alert", title, message, "OK", false, kind});
    }
    bool confirm(const Confirmation& c) override {
        asked.push_back({"confirm", c.title, c.message, c.confirmTitle, c.destructive, c.kind()});
        return take(Answer::confirmKind, "confirm " + c.title).confirmed;
    }
    std::optional<std::string> promptText(const TextPrompt& p) override {
        asked.push_back({"prompt", p.title, p.initialText, p.acceptTitle, false});
        Answer answer = take(Answer::textKind, "prompt " + p.title);
        if (!answer.hasText) return std::nullopt;
        return std::move(answer.text);
    }
    std::optional<std::filesystem::path> chooseSaveFile(const std::string& title, const std::string& proposedName,
                                                        const std::vector<FileTypeFilter>&) override {
        asked.push_back({"save", title, proposedName, "", false});
        return take(Answer::pathKind, "save " + title).path;
    }
    std::optional<std::filesystem::path> chooseOpenFile(const std::string& title,
                                                        const std::vector<FileTypeFilter>&) override {
        asked.push_back({"open", title, "", "", false});
        return take(Answer::pathKind, "open " + title).path;
    }

    std::optional<std::filesystem::path> chooseFolder(const std::string& title) override {
        asked.push_back({"folder", title, "", "", false});
        return take(Answer::pathKind, "folder " + title).path;
    }
    std::optional<std::filesystem::path> chooseNewFolder(const std::string& title,
                                                         const std::string& proposedName) override {
        asked.push_back({"new folder", title, proposedName, "", false});
        return take(Answer::pathKind, "new folder " + title).path;
    }

    bool scriptUsedUp() const { return answers_.empty(); }
    std::vector<Asked> asked;

private:
    struct Answer {
        enum Kind { confirmKind, textKind, pathKind } kind = confirmKind;
        bool confirmed = false;
        // A plain string and a flag: g++ 12 misreads a moved optional<string> as uninitialized.
        bool hasText = false;
        std::string text;
        std::optional<std::filesystem::path> path;
    };
    ScriptedDialogService& push(Answer a) {
        answers_.push_back(std::move(a));
        return *this;
    }
    Answer take(Answer::Kind kind, const std::string& what) {
        if (answers_.empty() || answers_.front().kind != kind) throw std::logic_error("unscripted dialog: " + what);
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    std::deque<Answer> answers_;
};

}  // namespace orv::testing
