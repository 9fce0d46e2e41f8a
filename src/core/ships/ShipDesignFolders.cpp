/*
 * Reads, writes, copies and deletes ship folders below base_, with paths built from a Uuid and
 * checked image names. A write encodes the record first, then moves an unreadable file or a
 * non-folder out of the way, makes the folders and only then replaces design.json. Removal renames
 * the folder to a hidden name before deleting it, and removeLeftovers later clears what an
 * interrupted deletion left under such names. The object holds no changing state, so the order of
 * steps inside each method is what keeps the files consistent.
 */
#include "core/ships/ShipDesignFolders.h"

#include "core/util/FileIO.h"
#include "core/util/FileNames.h"
#include "core/util/Log.h"
#include "core/util/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace orv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRemovedSuffix = ".removed";

std::string reasonOf(int error) {
    return std::system_category().message(error) + ".";
}

// "20250203T090507" for the names of files set aside.
std::string stampOf(WholeSeconds when) {
    // A time that can't be formatted still gives a usable stamp: the fallback becomes
    // "00000000T000000" once its dashes, colons and Z are erased.
    std::string stamp = formatInternetDate(when).value_or("0000-00-00T00:00:00Z");
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':' || c == 'Z'; });
    return stamp;
}

// What is at `path` itself (a link is not followed); nullopt when nothing is, or it can't be told.
std::optional<mode_t> typeAt(const fs::path& path, int& error) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        error = errno;
        return std::nullopt;
    }
    // Callers read `error` only after a nullopt, where ENOENT means "nothing there" and any other
    // value means the path couldn't be examined.
    error = 0;
    return status.st_mode & S_IFMT;
}

// Makes a rename in `folder` last; a file system that cannot sync a folder is no failure.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Only an interrupted sync is repeated; any other error ends the loop and is ignored.
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

// Compares ASCII ranges directly, so the answer doesn't depend on the locale and a negative char
// is simply refused.
bool isExtensionCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

ShipDesignFolders::ShipDesignFolders(fs::path base, Log& log, Clock now)
    : base_(std::move(base)), log_(&log), now_(std::move(now)) {
    // An empty std::function would throw when called, so a missing clock becomes the system one
    // here and later calls need no test.
    if (!now_)
        now_ = [] { return nowInWholeSeconds(); };
}

fs::path ShipDesignFolders::designFolder(const Uuid& id) const {
    return base_ / id.toString();
}

fs::path ShipDesignFolders::designFile(const Uuid& id) const {
    return designFolder(id) / kDesignFileName;
}

fs::path ShipDesignFolders::imagesFolder(const Uuid& id) const {
    return designFolder(id) / kImagesFolderName;
}

std::optional<fs::path> ShipDesignFolders::imageFile(const Uuid& id, std::string_view name) const {
    if (!isPlainFileName(name))
        return std::nullopt;
    return imagesFolder(id) / fs::path(std::string(name));
}

Status ShipDesignFolders::createFolders(std::optional<Uuid> id) const {
    const fs::path folder = id ? imagesFolder(*id) : base_;
    std::error_code ec;
    // The return value is not used because it is false for folders that already exist; only `ec`
    // tells a failure. With an id, this one call makes the base, the ship's folder and its images
    // folder.
    fs::create_directories(folder, ec);
    if (ec)
        return fail("Couldn't create the folder \"" + folder.string() + "\": " + ec.message() + ".");
    return {};
}

Result<SavedShipDesign> ShipDesignFolders::read(const Uuid& id) const {
    RegularFile file = RegularFile::openBelow(base_, fs::path(id.toString()) / kDesignFileName, kMaxDesignFileBytes);
    auto text = file.readAll();
    if (!text)
        return fail(text.error());
    return decodeSavedShipDesign(*text);
}

Result<std::string> ShipDesignFolders::readImage(const Uuid& id, std::string_view name) const {
    if (!isPlainFileName(name))
        return fail("\"" + std::string(name) + "\" is no image file name.");
    RegularFile file = RegularFile::openBelow(
        base_, fs::path(id.toString()) / kImagesFolderName / std::string(name), kMaxImageBytes);
    return file.readAll();
}

Status ShipDesignFolders::setAsideUnreadable(const Uuid& id) const {
    const fs::path folder = designFolder(id);
    // Taken once, so that every name tried below carries the same time and differs only in its
    // number.
    const std::string stamp = stampOf(now_());
    // Moves `what` to the first free dated name that `nameFor` gives.
    const auto moveAside = [&](const fs::path& what, const std::function<std::string(const std::string&)>& nameFor) {
        // A placeholder that the first pass replaces, since the loop runs at least once.
        Status moved = fail("");
        // Tries up to 99 names. The first has no number, so design.20250203T090507.unreadable.json
        // is followed by design.20250203T090507_2.unreadable.json, and so on up to _99.
        for (int n = 1; n < 100; ++n) {
            const std::string suffix = n == 1 ? "" : "_" + std::to_string(n);
            const fs::path target = what.parent_path() / nameFor(stamp + suffix);
            moved = renameWithoutReplacing(what, target);
            if (moved) {
                syncFolder(what.parent_path());
                log_->write("Set aside " + what.string() + ", which doesn't read as a saved ship, as " +
                            target.filename().string());
                return moved;
            }
            std::error_code ec;
            // If nothing has the target's name after a failed rename, another number wouldn't
            // help, so the loop stops and keeps that rename's error.
            if (!fs::exists(fs::symlink_status(target, ec)))
                break;  // failed for another reason than the name being taken
        }
        return moved;
    };

    int error = 0;
    const auto folderType = typeAt(folder, error);
    // No folder yet is the normal case for a new ship, so it counts as success; any other error
    // stops the write before anything is touched.
    if (!folderType)
        return error == ENOENT ? Status{} : fail("\"" + folder.string() + "\" couldn't be examined: " + reasonOf(error));
    if (*folderType != S_IFDIR) {
        // A link or a file where the ship's folder belongs: nothing is written through it.
        if (auto moved = moveAside(folder, [&](const std::string& s) { return id.toString() + "." + s + ".unreadable"; });
            !moved)
            return fail("The ship's folder isn't a folder and couldn't be set aside: " + moved.error());
        return {};
    }
    const fs::path file = designFile(id);
    const auto fileType = typeAt(file, error);
    if (!fileType)
        return error == ENOENT ? Status{} : fail("\"" + file.string() + "\" couldn't be examined: " + reasonOf(error));
    // The type is tested first, so a link or folder goes aside without being read. A regular file
    // stays only if it opens, fits the size limit and decodes; failing any of these moves it.
    if (*fileType == S_IFREG && read(id))
        return {};
    if (auto moved = moveAside(file, [](const std::string& s) { return "design." + s + ".unreadable.json"; }); !moved)
        return fail("Its file doesn't read as a saved ship and couldn't be set aside: " + moved.error());
    return {};
}

Status ShipDesignFolders::write(const SavedShipDesign& record) const {
    // Encoding comes before any change on disk, so a record that can't be encoded leaves the
    // existing files as they were.
    auto text = encodeSavedShipDesign(record);
    if (!text)
        return fail(text.error());
    // Must run before createFolders: a link or file in the folder's place has to be gone before
    // new folders are made under that name.
    if (auto asideDone = setAsideUnreadable(record.id); !asideDone)
        return asideDone;
    if (auto folders = createFolders(record.id); !folders)
        return folders;
    return writeFileAtomically(designFile(record.id), *text);
}

Status ShipDesignFolders::duplicate(const Uuid& source, const SavedShipDesign& copy) const {
    std::error_code ec;
    // Noted before write, which may make the folder itself. Without it, the clean-up after a
    // failed write could delete a folder that was there before this call.
    const bool existed = fs::exists(fs::symlink_status(designFolder(copy.id), ec));
    if (Status written = write(copy); !written) {
        if (!existed)
            (void)removeFolder(designFolder(copy.id));
        return written;
    }
    for (const std::string& name : copy.imageFilenames) {
        if (!isPlainFileName(name))
            continue;
        RegularFile from = RegularFile::openBelow(
            base_, fs::path(source.toString()) / kImagesFolderName / name, kMaxImageBytes);
        if (!from.isOpen())
            continue;  // missing, a link or too large: the copy lists it without its file
        // The images folder exists by now because write made it. A failed copy is logged and the
        // loop goes on, so the duplicate still succeeds.
        if (auto copied = copyFileAtomically(from, imagesFolder(copy.id) / name); !copied)
            log_->write("Left an image out of a ship's copy: " + copied.error());
    }
    return {};
}

// The rename decides the outcome: if it fails, the folder stays as it was and the failure is
// returned; once it succeeds, the ship counts as removed even if deleting the contents fails. The
// hidden name is a full stop, the folder's name, a full stop, a new UUID and ".removed", a pattern
// isRemovedFolderName recognizes.
Status ShipDesignFolders::removeFolder(const fs::path& folder) const {
    const fs::path hidden = folder.parent_path() / ("." + folder.filename().string() + "." +
                                                    Uuid::random().toString() + std::string(kRemovedSuffix));
    if (auto moved = renameWithoutReplacing(folder, hidden); !moved)
        return moved;
    // Synced before the deletion starts, so that a crash doesn't bring a half-emptied folder back
    // under the ship's name.
    syncFolder(folder.parent_path());
    // A link in the ship's place is removed itself; nothing it points to is touched.
    std::error_code ec;
    fs::remove_all(hidden, ec);
    if (ec)
        log_->write("Couldn't remove all of " + hidden.string() + " (" + ec.message() +
                    "); it goes at the next start.");
    return {};
}

Status ShipDesignFolders::remove(const Uuid& id) const {
    const fs::path folder = designFolder(id);
    int error = 0;
    // Looked at without following a link, so a dangling link in the ship's place can still be
    // removed.
    if (!typeAt(folder, error))
        return fail(reasonOf(error));
    if (auto removed = removeFolder(folder); !removed)
        return removed;
    return {};
}

Status ShipDesignFolders::attachImage(const fs::path& chosen, const Uuid& id, const std::string& name) const {
    if (!isPlainFileName(name))
        return fail("\"" + name + "\" is no image file name.");
    // Minus one converts to the largest std::uintmax_t, so the chosen file's size is not limited
    // here.
    RegularFile from = RegularFile::open(chosen, static_cast<std::uintmax_t>(-1));
    // Checked before the folders are made, so an unusable choice doesn't leave new, empty folders
    // behind.
    if (!from.isOpen())
        return fail(from.reason());
    if (auto folders = createFolders(id); !folders)
        return folders;
    return copyFileAtomically(from, imagesFolder(id) / name);
}

Status ShipDesignFolders::removeImage(const Uuid& id, std::string_view name) const {
    if (!isPlainFileName(name))
        return {};
    // The images folder is reached without following a link, so nothing outside is deleted.
    int dir = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // errno is saved after each call because the close that follows may change it; the message
    // below needs the error of the open that failed.
    int error = errno;
    for (const std::string& part : {id.toString(), std::string(kImagesFolderName)}) {
        if (dir < 0)
            break;
        // Opens one part at a time relative to the folder already held, since O_NOFOLLOW guards
        // only the last part of a path. The parent is closed once its child is open or has failed
        // to open.
        const int next = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        error = errno;
        ::close(dir);
        dir = next;
    }
    if (dir < 0)
        return fail("The ship's images folder couldn't be opened: " + reasonOf(error));
    // With flags 0 a folder of that name is not deleted, and a link is removed itself rather than
    // its target.
    const int removed = ::unlinkat(dir, std::string(name).c_str(), 0);
    error = errno;
    ::close(dir);
    if (removed != 0)
        return fail("\"" + std::string(name) + "\" couldn't be removed: " + reasonOf(error));
    return {};
}

Status ShipDesignFolders::writeImage(const Uuid& id, std::string_view name, std::string_view bytes) const {
    const auto file = imageFile(id, name);
    if (!file)
        return fail("\"" + std::string(name) + "\" is no image file name.");
    // A link or anything else in the image's place is replaced, never written through.
    int error = 0;
    if (const auto type = typeAt(*file, error); type && *type != S_IFREG) {
        // A folder is refused rather than emptied; other kinds, such as a link or a pipe, are
        // unlinked first.
        if (*type == S_IFDIR || ::unlink(file->c_str()) != 0)
            return fail("\"" + file->string() + "\" is in the way and couldn't be replaced.");
    }
    if (auto folders = createFolders(id); !folders)
        return folders;
    return writeFileAtomically(*file, bytes);
}

bool ShipDesignFolders::isRemovedFolderName(std::string_view name) {
    // The suffix has 8 characters, so a name needs more than 1 + 16 + 8 = 25 to match; a folder
    // called just ".removed" is left alone.
    return name.size() > 1 + 16 + kRemovedSuffix.size() && name.front() == '.' && name.ends_with(kRemovedSuffix);
}

std::size_t ShipDesignFolders::removeLeftovers(const fs::path& base) {
    std::size_t removed = removeLeftoverTemporaryFiles(base);
    std::error_code ec;
    fs::directory_iterator it(base, ec);
    // A base that can't be opened, or an error while stepping, ends the loop quietly; what was
    // removed until then is still counted.
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        const fs::file_status status = it->symlink_status(typeError);
        if (typeError)
            continue;
        // Tested before the folder check, so a link or file that was renamed in a ship's place is
        // cleared as well.
        if (isRemovedFolderName(name)) {
            std::error_code removeError;
            if (fs::remove_all(it->path(), removeError) > 0)
                ++removed;
            continue;
        }
        // The status is the entry's own, so a link to a folder is skipped and nothing outside the
        // base is searched.
        if (status.type() != fs::file_type::directory)
            continue;
        removed += removeLeftoverTemporaryFiles(it->path());
        const fs::path images = it->path() / kImagesFolderName;
        if (fs::symlink_status(images, typeError).type() == fs::file_type::directory)
            removed += removeLeftoverTemporaryFiles(images);
    }
    return removed;
}

std::string ShipDesignFolders::attachedImageName(const fs::path& chosen) {
    const std::string name = chosen.filename().string();
    const std::size_t dot = name.rfind('.');
    std::string extension = "img";
    // A name that only starts with a full stop (".profile") has no extension.
    if (dot != std::string::npos && dot > 0) {
        const std::string_view candidate = std::string_view(name).substr(dot + 1);
        // The extension is taken whole or not at all: "scan.tar.PNG" gives "PNG", while "scan."
        // and "scan.p-g" both give "img".
        bool plain = !candidate.empty() && candidate.size() <= 16;
        for (char c : candidate)
            plain = plain && isExtensionCharacter(c);
        if (plain)
            extension = std::string(candidate);
    }
    return Uuid::random().toString() + "." + extension;
}

}  // namespace orv
