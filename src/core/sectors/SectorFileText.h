#pragma once
// The bytes of a sector file as text. Published files are mostly UTF-8, but older ones carry a
// byte or two of another encoding (a name or comment typed on Windows or an old Mac): those are
// read as Windows-1252 rather than refused. Bytes with NUL in them are no text file at all.

#include "core/util/Result.h"

#include <string>
#include <string_view>

namespace orv {

struct SectorFileText {
    std::string text;          // UTF-8, without a byte-order mark
    bool windows1252 = false;  // the bytes were not UTF-8 and were read as Windows-1252

    friend bool operator==(const SectorFileText&, const SectorFileText&) = default;
};

// Fails with "“name” isn't a text file." when the bytes hold a NUL.
Result<SectorFileText> decodeSectorFile(std::string bytes, std::string_view fileName);

}  // namespace orv
