#pragma once
// Links from campaign notes to files anywhere on disk. A link's bookmark holds the file's
// absolute path with its device and inode: resolving finds that inode at that path, else in the
// same folder (the file was renamed: the link is stale and comes back refreshed), else nothing.
// Bytes that are not such a bookmark (one another platform made) never resolve and are kept as
// they are. What a file holds is matched by its content, which the platform tells (the seam).

#include "core/campaign/NoteFileLink.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace orv {

enum class FileContent { image, pdf, other };

// The kinds a note may attach, in the order a file panel offers them.
inline constexpr std::array<FileContent, 2> kAllowedNoteAttachmentTypes = {FileContent::image,
                                                                           FileContent::pdf};

struct ResolvedFileLink {
    std::filesystem::path path;
    // A link with the file's current name and bookmark, when the one resolved was stale; the
    // caller stores it into the note and saves.
    std::optional<NoteFileLink> refreshed;

    friend bool operator==(const ResolvedFileLink&, const ResolvedFileLink&) = default;
};

class FileLinks {
public:
    virtual ~FileLinks() = default;

    // What the file at `path` holds, judged by its bytes, not its name; none when it cannot be
    // read.
    virtual std::optional<FileContent> contentOf(const std::filesystem::path& path) const = 0;

    // A regular file (or a link to one) whose content is an image or a PDF.
    bool isAllowedNoteAttachment(const std::filesystem::path& file) const;
    // A link to an allowed file, named by the last component of `file`; none otherwise.
    std::optional<NoteFileLink> makeNoteFileLink(const std::filesystem::path& file) const;
    std::optional<ResolvedFileLink> resolveNoteFileLink(const NoteFileLink& link) const;
    // The link resolves to a regular file whose content is still an image or a PDF: what the
    // note's row may hand to the desktop to open.
    bool noteFileLinkIsAvailable(const NoteFileLink& link) const;
};

// The bookmark bytes of the file at `path` as it is now; none when it cannot be looked at.
std::optional<std::string> fileBookmark(const std::filesystem::path& path);

}  // namespace orv
