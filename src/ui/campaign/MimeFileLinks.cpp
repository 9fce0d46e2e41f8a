#include "ui/campaign/MimeFileLinks.h"

#include <QFile>
#include <QMimeDatabase>
#include <QMimeType>
#include <QString>

namespace orv {

std::optional<FileContent> MimeFileLinks::contentOf(const std::filesystem::path& path) const {
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // By content alone: the name is what a crafted file would lie with.
    const QMimeType type = QMimeDatabase().mimeTypeForData(&file);
    if (type.name() == QLatin1String("application/pdf") || type.inherits(QStringLiteral("application/pdf")))
        return FileContent::pdf;
    if (type.name().startsWith(QLatin1String("image/")))
        return FileContent::image;
    return FileContent::other;
}

}  // namespace orv
