#pragma once
// Campaign note file links with the content of a file matched by Qt's MIME database, from the
// file's bytes (a text file named .png is text).

#include "core/campaign/FileLinks.h"

namespace orv {

class MimeFileLinks final : public FileLinks {
public:
    std::optional<FileContent> contentOf(const std::filesystem::path& path) const override;
};

}  // namespace orv
