/*
 * Loads and saves the campaign list and the selected campaign's code, which live as two files in
 * one folder. Reading turns trouble into results, not exceptions: a list that cannot be read is
 * moved aside, one with some unreadable elements is copied aside, and if that fails a refusal is
 * returned with the problem text. Writing works from a snapshot, tries both files even when the
 * first fails, and joins the failures into one sentence.
 */
#include "core/campaign/CampaignFiles.h"

#include "core/util/DisplayText.h"
#include "core/util/ExceptionText.h"
#include "core/util/FileIO.h"
#include "core/util/JsonFile.h"
#include "core/util/JsonReader.h"
#include "core/util/Log.h"
#include "core/util/MessageText.h"

#include <simdjson.h>

#include <cstdio>
#include <ctime>
#include <exception>
#include <system_error>
#include <utility>

namespace orv {
namespace {

namespace fs = std::filesystem;

// UTC in a form without colons or spaces, usable inside a file name: 5 March 2024, 07:08:09
// becomes 20240305T070809Z.
std::string timeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t time = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string inQuotes(std::string_view name) {
    return "\u201C" + displayText(name, 200) + "\u201D";
}

enum class Presence { missing, regularFile, other };

// Only a file that is not there is missing; a folder, a pipe or a device in its place is a file
// that cannot be read (and a pipe would never end a read).
Presence presenceOf(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A path whose parent is a plain file counts as missing too. Other errors, such as a denied
    // permission, fall through to `other`, so a list that may exist is not mistaken for an absent
    // one.
    if (status.type() == fs::file_type::not_found ||
        ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return Presence::missing;
    return status.type() == fs::file_type::regular ? Presence::regularFile : Presence::other;
}

// `what` is the start of a sentence without its full stop; an empty `reason` adds nothing after
// it.
std::string refusalSentence(std::string_view what, std::string_view reason) {
    return std::string(what) +
           ", so campaigns aren't saved until Orvandel starts again (saving would replace that file)." +
           (reason.empty() ? "" : " " + std::string(reason));
}

// An earlier copy of the list with these very bytes, so that a list that keeps elements this
// version cannot read is not copied again at every start.
std::optional<fs::path> identicalCopy(const fs::path& list) {
    std::error_code ec;
    const auto size = fs::file_size(list, ec);
    if (ec)
        return std::nullopt;
    // Has to match the name readList builds for a file set aside, or earlier copies would not be
    // found.
    const std::string prefix = list.filename().string() + ".unreadable-";
    std::optional<std::string> bytes;
    for (const auto& entry : fs::directory_iterator(list.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code entryError;
        // Cheap checks come first: only a regular file with the same prefix and the same size has
        // its contents read.
        if (!name.starts_with(prefix) || !entry.is_regular_file(entryError) ||
            entry.file_size(entryError) != size || entryError)
            continue;
        // The list itself is read at the first candidate of equal size and then reused, so without
        // a candidate it is not read here at all.
        if (!bytes) {
            auto read = readFile(list);
            // Without the bytes nothing can be compared; the caller then goes on to make a new
            // copy.
            if (!read)
                return std::nullopt;
            bytes = std::move(*read);
        }
        if (auto other = readFile(entry.path()); other && *other == *bytes)
            return entry.path();
    }
    return std::nullopt;
}

// Fills `read` according to one of three outcomes: no file leaves it empty, an unreadable list is
// set aside and leaves `read.list` unset, and a readable one is returned even if some elements
// were not understood.
void readList(const fs::path& path, std::chrono::system_clock::time_point now, Log& log, CampaignFilesRead& read) {
    const Presence presence = presenceOf(path);
    if (presence == Presence::missing) {
        log.write("No campaigns file found on disk");
        return;
    }
    // This failure stands when the path holds something other than a regular file, which is never
    // opened; otherwise the result of the parse replaces it.
    Result<CampaignListContents> list = fail(jsonUnreadableFileText(path));
    if (presence == Presence::regularFile) {
        auto document = JsonDocument::load(path);
        list = document ? readCampaignList(document->root(),
                                           CampaignReading{CreatedForm::internetDateTime, realTimeFrom(now), &log})
                        : Result<CampaignListContents>(fail(document.error()));
    }
    const fs::path aside = fs::path(path.string() + ".unreadable-" + timeStamp(now));
    if (!list) {
        log.write(list.error());
        log.write("Path to database is " + path.string());
        // Never let a later save replace a list this version cannot read: move it aside first,
        // onto a name nothing has (an earlier set-aside is never replaced either).
        if (const Status moved = renameWithoutReplacing(path, aside); moved) {
            log.write("Moved the unreadable campaigns file aside to " + aside.string());
            read.setAside = aside;
            read.problem = "The campaigns file couldn't be read" + reasonInParentheses(list.error()) +
                           ". It was set aside as " + inQuotes(aside.filename().string()) + ".";
        } else {
            log.write("The unreadable campaigns file could not be set aside: " + moved.error());
            read.refusal = refusalSentence("The campaigns file couldn't be read or set aside", moved.error());
            read.problem = read.refusal;
        }
        return;
    }

    std::vector<std::string> sentences;
    if (const std::size_t unread = list->unread.size(); unread > 0) {
        for (const UnreadCampaign& element : list->unread)
            log.write(element.reason);
        log.write("Path to database is " + path.string());
        const std::string count = std::to_string(unread) + (unread == 1 ? " campaign" : " campaigns");
        // The elements stay in the file as they were; the copy keeps the file exactly as read.
        std::optional<fs::path> copy = identicalCopy(path);
        Status copied;
        // Once a copy with equal bytes exists it is reported again in place of a new one, so
        // `aside` is used only for contents not yet kept.
        if (!copy) {
            copied = copyFileAtomically(path, aside);
            if (copied)
                copy = aside;
        }
        if (copy) {
            log.write("Kept " + count + " that could not be read as " + (unread == 1 ? "it was" : "they were") +
                      "; the file as read is at " + copy->string());
            read.setAside = copy;
            sentences.push_back(count + " couldn't be read; " + (unread == 1 ? "it is" : "they are") +
                                " kept in the campaigns file as " + (unread == 1 ? "it was" : "they were") +
                                ", and a copy of the file was set aside as " + inQuotes(copy->filename().string()) +
                                ".");
        } else {
            log.write("The campaigns file could not be copied aside: " + copied.error());
            // The list is still returned below together with this refusal: the campaigns that were
            // read can be shown while the file stays as it is.
            read.refusal = refusalSentence(count + " couldn't be read and the campaigns file couldn't be copied aside",
                                           copied.error());
            sentences.push_back(*read.refusal);
        }
    }
    for (const Campaign& campaign : list->campaigns) {
        // A legacy roster also keeps its text as read, but it was understood, so only a roster in
        // neither form is reported.
        if (!campaign.playersAsRead || campaign.legacyPlayers)
            continue;
        log.write("The roster of campaign " + campaign.code +
                  " is in no form this version reads; it is kept as it was until the roster changes");
        sentences.push_back("The roster of campaign " + inQuotes(campaign.code) +
                            " is in no form this version reads; it is kept as it was until the roster changes.");
    }
    for (const std::string& sentence : sentences)
        read.problem = read.problem ? *read.problem + " " + sentence : sentence;
    // Moved last, because the loops above still read from it. The unread elements go along, and
    // writeCampaignFiles needs them back in the snapshot to keep them in the file.
    read.list = std::move(*list);
}

std::optional<std::string> readSelectedCode(const fs::path& path, Log& log) {
    // Unlike the list, a code file that cannot be used is neither set aside nor reported as a
    // problem; it only means that no campaign is selected.
    if (presenceOf(path) != Presence::regularFile) {
        log.write("No selected campaign code file found on disk");
        return std::nullopt;
    }
    auto code = readFile(path);
    if (!code) {
        log.write("No selected campaign code file found on disk");
        return std::nullopt;
    }
    auto text = decodeSelectedCode(*code);
    if (!text)
        log.write("The selected campaign code file at " + path.string() + " is not UTF-8 text; nothing is selected");
    return text;
}

}  // namespace

// The bytes are taken as they are, with no trimming, so a trailing line break stays part of the
// code. Empty input gives an empty text, which is not the same as no result.
std::optional<std::string> decodeSelectedCode(std::string_view bytes) {
    if (!simdjson::validate_utf8(bytes.data(), bytes.size()))
        return std::nullopt;
    return std::string(bytes);
}

fs::path campaignFileURL(const fs::path& folder, std::string_view key) {
    // The code is stored as bare text, hence its own extension; every other key names a JSON file.
    return folder / ("OV_" + std::string(key) + (key == kSelectedCampaignCodeKey ? ".txt" : ".json"));
}

// Makes the path absolute and escapes it byte by byte, so a UTF-8 letter of two bytes becomes two
// escapes: a space gives %20 and é gives %C3%A9.
std::string fileURLText(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "file://";
    for (const char c : fs::absolute(path).lexically_normal().string()) {
        // Where char is signed, bytes from 0x80 up are negative, and the shift below would give an
        // index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           std::string_view("/-._~!$&'()*+,;=:@").find(c) != std::string_view::npos;
        if (plain) {
            text += c;
        } else {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    return text;
}

CampaignFilesRead readCampaignFiles(const fs::path& folder, std::chrono::system_clock::time_point now, Log& log) {
    CampaignFilesRead read;
    const fs::path list = campaignFileURL(folder, kCampaignsKey);
    try {
        readList(list, now, log, read);
    } catch (...) {
        // Out of memory, say: the file is neither trusted nor touched, and not written over.
        const std::string sentence = exceptionSentence(std::current_exception());
        log.write("Couldn't read campaigns at " + list.string() + ": " + exceptionWhat(std::current_exception()));
        // Drops whatever readList had filled in before it threw, so that the refusal is not
        // returned beside half a result.
        read = CampaignFilesRead{};
        read.refusal = refusalSentence("The campaigns file couldn't be read", sentence);
        read.problem = read.refusal;
    }
    // Has its own try block, so the selected code is read even when the list failed, and a failure
    // here leaves the list's result alone.
    try {
        read.selectedCode = readSelectedCode(campaignFileURL(folder, kSelectedCampaignCodeKey), log);
    } catch (...) {
        read.selectedCode.reset();
    }
    return read;
}

// Does not look at an earlier refusal itself: whether the list may be written is decided by
// `writeList` in the snapshot. The selected code is written or removed in either case.
Status writeCampaignFiles(const fs::path& folder, const CampaignFilesSnapshot& snapshot, Log& log) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::vector<std::string> failures;
    if (snapshot.writeList) {
        const fs::path path = campaignFileURL(folder, kCampaignsKey);
        static const std::vector<UnreadCampaign> none;
        // Encoded into the file as it is written: a list of many megabytes is never held whole.
        const Status written = writeJsonFileAtomically(path, JsonWriter::KeyOrder::AsWritten, [&](JsonWriter& w) {
            // Unread elements are passed to the writer with the campaigns; leaving them out of the
            // snapshot would drop them from the saved file.
            writeCampaignList(w, snapshot.campaigns, snapshot.unread ? *snapshot.unread : none);
        });
        if (!written) {
            log.write("Failed to save campaigns at " + fileURLText(path) + ": " + written.error());
            failures.push_back("Couldn't save the campaigns" + reasonInParentheses(written.error()) + ".");
        }
    }
    const fs::path codePath = campaignFileURL(folder, kSelectedCampaignCodeKey);
    if (snapshot.selectedCode) {
        if (const Status written = writeFileAtomically(codePath, *snapshot.selectedCode); !written) {
            log.write("Failed to save selected campaign code at " + fileURLText(codePath) + ": " + written.error());
            failures.push_back("Couldn't save the selected campaign" + reasonInParentheses(written.error()) + ".");
        }
    } else {
        // An old code file left behind would select that campaign again at the next read.
        fs::remove(codePath, ec);  // a failed removal (there is no file) is ignored
    }
    if (failures.empty())
        return {};
    std::string sentence = failures.front();
    for (std::size_t i = 1; i < failures.size(); ++i)
        sentence += " " + failures[i];
    return fail(std::move(sentence));
}

}  // namespace orv
