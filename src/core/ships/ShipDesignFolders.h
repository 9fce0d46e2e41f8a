#pragma once
// The saved ships on disk: one folder per ship in the base folder, named by its id's canonical
// text, holding "design.json" and an "images" folder. Every path is built from a parsed Uuid and
// from image names that are plain file names (isPlainFileName); below the base folder no
// symbolic link is followed when a file is read, and only regular files are read.
//
// These are the file operations the store's writes run, on whichever thread writes; each is
// whole or leaves the old state: a crash never leaves half a ship. Safe to use from several
// threads (it keeps nothing that changes).

#include "core/ships/model/SavedShipDesign.h"
#include "core/util/InternetDate.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Log;

class ShipDesignFolders {
public:
    using Clock = std::function<WholeSeconds()>;

    static constexpr std::string_view kDesignFileName = "design.json";
    static constexpr std::string_view kImagesFolderName = "images";
    // Larger files are never read as a record (or as an image).
    static constexpr std::uintmax_t kMaxDesignFileBytes = std::uintmax_t{64} << 20;
    static constexpr std::uintmax_t kMaxImageBytes = std::uintmax_t{256} << 20;

    // `log` must outlive the folders; `now` dates the files set aside.
    ShipDesignFolders(std::filesystem::path base, Log& log, Clock now = {});

    const std::filesystem::path& base() const { return base_; }
    std::filesystem::path designFolder(const Uuid& id) const;
    std::filesystem::path designFile(const Uuid& id) const;
    std::filesystem::path imagesFolder(const Uuid& id) const;
    // base/ID/images/name; nullopt when `name` is no plain file name.
    std::optional<std::filesystem::path> imageFile(const Uuid& id, std::string_view name) const;

    // The base folder and, with an id, the ship's folder and its images folder, with any missing
    // parents; the failure names the folder and why.
    Status createFolders(std::optional<Uuid> id) const;

    // The record in base/ID/design.json (a regular file of at most 64 MB, reached without a link).
    Result<SavedShipDesign> read(const Uuid& id) const;
    // The bytes of one of the ship's images, read the same way (at most 256 MB).
    Result<std::string> readImage(const Uuid& id, std::string_view name) const;

    // Writes the record atomically, making its folders first. A design.json there that does not
    // read as a record (damaged, a newer version's, a link, no file) is moved aside first under a
    // dated name, never written over; when that fails nothing is written.
    Status write(const SavedShipDesign& record) const;

    // Writes `copy` (a new id), then copies the images it lists from the ship `source` into its
    // folder; an image that cannot be copied is left out. When the record cannot be written the
    // new folder is removed again.
    Status duplicate(const Uuid& source, const SavedShipDesign& copy) const;

    // Moves the ship's folder to a hidden name the listing ignores, then removes it: a crash
    // leaves the ship whole or gone. A ship with no folder is a failure.
    Status remove(const Uuid& id) const;

    // Copies the file the user chose into the ship's images folder under `name`. The chosen path
    // is taken as it is (links followed), but only a regular file is read.
    Status attachImage(const std::filesystem::path& chosen, const Uuid& id, const std::string& name) const;
    // Deletes one image file; a name that is no plain file name is left alone.
    Status removeImage(const Uuid& id, std::string_view name) const;
    // Writes image bytes under `name` atomically, replacing a file of that name.
    Status writeImage(const Uuid& id, std::string_view name, std::string_view bytes) const;

    // Whether `name` is a folder that a removal left behind.
    static bool isRemovedFolderName(std::string_view name);
    // What writes cut short left in `base`: removed ships' folders and temporary files in the
    // base, ship and images folders. Only while no other copy of the application may write there.
    static std::size_t removeLeftovers(const std::filesystem::path& base);

    // The name an attached file gets: a new UUID, a full stop, and the chosen file's extension
    // when it is 1 to 16 ASCII letters or digits (letter case kept), else "img".
    static std::string attachedImageName(const std::filesystem::path& chosen);

private:
    // Moves an unreadable design.json (or whatever has its name) aside; success when there is
    // nothing there or it reads as a record.
    Status setAsideUnreadable(const Uuid& id) const;
    // Removes a folder by moving it to a hidden name first.
    Status removeFolder(const std::filesystem::path& folder) const;

    std::filesystem::path base_;
    Log* log_;
    Clock now_;
};

}  // namespace orv
