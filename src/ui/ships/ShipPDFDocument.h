#pragma once
// A ship's datasheet as a file to save: the PDF's bytes, written unchanged.

#include <QByteArray>

#include "core/util/Result.h"

#include <filesystem>

namespace orv {

struct ShipPDFDocument {
    QByteArray data;

    // One regular file holding the bytes, written atomically; the failure says why.
    Status write(const std::filesystem::path& file) const;
};

}  // namespace orv
