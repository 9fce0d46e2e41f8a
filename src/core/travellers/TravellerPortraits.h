#pragma once
// The folder of Traveller portraits ("TravellerPortraits" in the Documents folder): each portrait
// is a file of its own, named by a new UUID and an extension, that only the Traveller naming it
// in `pictureName` owns. A name is used only when it is one plain file name; any other is no
// portrait, so a name from a file can never reach outside the folder.

#include "core/util/AppPaths.h"
#include "core/util/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class TravellerPortraits {
public:
    static constexpr std::string_view kFolderName = "TravellerPortraits";
    // The extension of a portrait whose source gives none.
    static constexpr std::string_view kFallbackExtension = "img";

    explicit TravellerPortraits(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The folder inside `paths.documents`.
    static TravellerPortraits in(const AppPaths& paths);

    const std::filesystem::path& folder() const { return folder_; }

    // Whether `name` is one plain file-name component: not empty, no "/", "\" or NUL, not "."
    // or "..".
    static bool isPlainName(std::string_view name);
    // Where the portrait of that name lives; none for a name that is not plain. Checks nothing
    // on disk.
    std::optional<std::filesystem::path> url(std::string_view name) const;

    // Creates the folder and its parents; a failure shows when the portrait is written.
    void ensureFolder() const;
    // A new UUID in upper case, ".", and the extension.
    static std::string newName(std::string_view extension);

    // Copies a file the user chose into the folder under a new name (its extension, or "img");
    // the new name, or why it could not be copied.
    Result<std::string> importFile(const std::filesystem::path& chosen) const;
    // Writes `bytes` atomically under a new name with `extension`; the new name, or why not.
    Result<std::string> write(std::string_view bytes, std::string_view extension) const;
    // Writes `bytes` atomically under `name` (a plain name, made by newName), creating the folder.
    Status writeAt(std::string_view name, std::string_view bytes) const;
    // Removes the portrait of that name; an empty or not plain name, a missing file or any
    // failure does nothing.
    void remove(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace orv
