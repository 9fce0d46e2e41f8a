/*
 * Maps portrait names to files in one folder and copies, writes or deletes those files. Every path
 * to a portrait is made by url, which refuses names that are not plain, so the check holds for
 * reading, writing and removing alike. New portraits get a random UUID name, which the caller must
 * store to find the file again.
 */
#include "core/travellers/TravellerPortraits.h"

#include "core/util/FileIO.h"
#include "core/util/Uuid.h"

#include <system_error>

namespace orv {

TravellerPortraits TravellerPortraits::in(const AppPaths& paths) {
    return TravellerPortraits(paths.documents / kFolderName);
}

bool TravellerPortraits::isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // The explicit length of 3 keeps the NUL in the search set; built from the literal alone, the
    // view would end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> TravellerPortraits::url(std::string_view name) const {
    if (!isPlainName(name))
        return std::nullopt;
    return folder_ / std::filesystem::path(std::string(name));
}

void TravellerPortraits::ensureFolder() const {
    // The error is dropped because a missing folder makes the following copy or write fail, and
    // that failure is reported.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
}

std::string TravellerPortraits::newName(std::string_view extension) {
    std::string name = Uuid::random().toString();
    name += '.';
    name += extension;
    return name;
}

Result<std::string> TravellerPortraits::importFile(const std::filesystem::path& chosen) const {
    ensureFolder();
    std::string extension = chosen.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);  // the dot
    // Covers a file without an extension and also one ending in a bare dot, such as "scan.", whose
    // extension is only the dot erased above.
    if (extension.empty())
        extension = kFallbackExtension;
    std::string name = newName(extension);
    const auto target = url(name);
    // The UUID part is always plain, so only the extension can cause this, for example one
    // containing a backslash where that is an ordinary file-name character.
    if (!target)
        return fail("\"" + chosen.filename().string() + "\" has no extension a portrait can keep.");
    if (Status copied = copyFileAtomically(chosen, *target); !copied)
        return fail(copied.error());
    return name;
}

Result<std::string> TravellerPortraits::write(std::string_view bytes, std::string_view extension) const {
    std::string name = newName(extension);
    if (Status written = writeAt(name, bytes); !written)
        return fail(written.error());
    return name;
}

Status TravellerPortraits::writeAt(std::string_view name, std::string_view bytes) const {
    // The name is checked before the folder is made, so a refused name changes nothing on disk.
    const auto target = url(name);
    if (!target)
        return fail("A portrait can't be named \"" + std::string(name) + "\".");
    ensureFolder();
    return writeFileAtomically(*target, bytes);
}

void TravellerPortraits::remove(std::string_view name) const {
    const auto target = url(name);
    if (!target)
        return;
    std::error_code ec;
    // A folder of that name is not a portrait: only a file or a link goes.
    const auto status = std::filesystem::symlink_status(*target, ec);
    // std::filesystem::remove would also delete an empty folder, hence this check. symlink_status
    // does not follow links, so a link to a folder counts as a link and is removed itself, leaving
    // its target alone.
    if (ec || std::filesystem::is_directory(status))
        return;
    std::filesystem::remove(*target, ec);
}

}  // namespace orv
