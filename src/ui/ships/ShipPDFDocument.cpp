/*
 * Hands the PDF bytes on with their explicit length, so zero bytes inside them survive.
 */
#include "ui/ships/ShipPDFDocument.h"

#include "core/util/FileIO.h"

#include <string_view>

namespace orv {

Status ShipPDFDocument::write(const std::filesystem::path& file) const {
    return writeFileAtomically(file, std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

}  // namespace orv
