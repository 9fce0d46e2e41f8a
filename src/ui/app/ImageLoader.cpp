/*
 * Loads pictures from files or memory, refusing those over the configured limits and shrinking the
 * rest to a requested size. load looks in a cache first and otherwise decodes and stores the
 * result, failures included; decode goes straight to the shared read routine and caches nothing.
 * The mutex guards the cache alone and is not held while a picture is decoded. Failures found
 * along the way go through failed, which logs the reason and returns it with a null image.
 */
#include "ui/app/ImageLoader.h"

#include "core/util/Log.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutexLocker>

#include <algorithm>
#include <system_error>

namespace orv {
namespace {

namespace fs = std::filesystem;

// What the cache tells files apart by: the file's path, kind, size and modification time (to the
// nanosecond, so a file written again at once is read again), and the size asked for.
QString cacheKey(const fs::path& file, const fs::file_status& status, QSize fitWithin) {
    std::error_code error;
    std::uintmax_t bytes = 0;
    long long modified = 0;
    // Other kinds, and missing files, keep zeros and are told apart by their type. The error_code
    // overloads report a failure without throwing.
    if (fs::is_regular_file(status)) {
        bytes = fs::file_size(file, error);
        modified = static_cast<long long>(fs::last_write_time(file, error).time_since_epoch().count());
    }
    return QStringLiteral("%1\n%2\n%3\n%4\n%5x%6")
        .arg(QString::fromStdString(file.string()))
        .arg(static_cast<int>(status.type()))
        .arg(static_cast<qulonglong>(bytes))
        .arg(modified)
        .arg(fitWithin.width())
        .arg(fitWithin.height());
}

// The cost is in bytes, matching the cache's limit, and at least 1 so that each entry counts
// towards it.
qsizetype costOf(const LoadedImage& loaded) {
    return std::max<qsizetype>(1, loaded.image.sizeInBytes() + static_cast<qsizetype>(loaded.failure.size()));
}

}  // namespace

ImageLoader::ImageLoader(Log& log) : ImageLoader(log, Limits{}) {}

ImageLoader::ImageLoader(Log& log, Limits limits) : log_(log), limits_(limits) {
    // This Qt setting is global to the process: it affects other image readers too, and the loader
    // built last decides it.
    QImageReader::setAllocationLimit(limits_.allocationMegabytes);
    cache_.setMaxCost(static_cast<qsizetype>(limits_.cacheBytes));
}

LoadedImage ImageLoader::failed(const std::string& source, std::string reason) const {
    log_.write("Picture \"" + source + "\" not shown: " + reason + ".");
    return LoadedImage{QImage(), std::move(reason)};
}

LoadedImage ImageLoader::load(const std::filesystem::path& file, QSize fitWithin) {
    std::error_code error;
    const fs::path path = fs::absolute(file, error);
    const fs::file_status status = fs::status(path, error);
    // The requested size is part of the key, so one file shown at two sizes takes two entries.
    const QString key = cacheKey(path, status, fitWithin);
    {
        QMutexLocker lock(&mutex_);
        // The copy is made under the lock, because another thread's insert could evict the object
        // this pointer refers to. A cached failure is returned without being logged again.
        if (const LoadedImage* kept = cache_.object(key))
            return *kept;
    }
    const std::string source = file.string();
    LoadedImage loaded;
    if (!fs::exists(status)) {
        loaded = failed(source, "the file does not exist");
    } else if (!fs::is_regular_file(status)) {
        loaded = failed(source, "it is not a file");
    } else {
        QImageReader reader(QString::fromStdString(path.string()));
        loaded = read(reader, source, fitWithin);
    }
    QMutexLocker lock(&mutex_);
    // The cache owns the new object and deletes it at once if its cost exceeds the whole limit, so
    // the caller gets the local copy. If two threads decoded the same file, the later insert
    // replaces the earlier one.
    cache_.insert(key, new LoadedImage(loaded), costOf(loaded));
    return loaded;
}

LoadedImage ImageLoader::decode(const QByteArray& bytes, const std::string& source, QSize fitWithin) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return read(reader, source, fitWithin);
}

LoadedImage ImageLoader::read(QImageReader& reader, const std::string& source, QSize fitWithin) const {
    // The content decides the format, so a PNG file named .jpg is still read.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return failed(source, "it is not a picture in a format this system reads");
    // The header's size, before any pixel is decoded. A format that does not tell is left to the
    // allocation limit.
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty())
            return failed(source, "it has no pixels");
        // The 64-bit product matters: 50000 × 50000 is 2.5 billion, more than a 32-bit int holds.
        if (size.width() > limits_.maximumSide || size.height() > limits_.maximumSide ||
            std::int64_t(size.width()) * size.height() > limits_.maximumPixels)
            return failed(source, "it is too large (" + std::to_string(size.width()) + " × " +
                                      std::to_string(size.height()) + " pixels)");
        if (!fitWithin.isEmpty()) {
            // The scaled size applies before the picture is turned upright.
            QSize fit = fitWithin;
            // The bit is set in each transformation that includes a quarter turn, 270 degrees
            // among them. For a stored 4000 × 3000 picture and a box of 300 × 600, the box becomes
            // 600 × 300, the scaled size 400 × 300, and the upright result 300 × 400.
            if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                fit.transpose();
            // Pictures that already fit are not enlarged. A very flat one, 1000 × 2 into 100 ×
            // 100, would scale to a height of 0, which expandedTo raises to 1.
            if (size.width() > fit.width() || size.height() > fit.height())
                reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        const std::string reason = reader.errorString().toStdString();
        return failed(
            source, reason.empty() ? "it could not be decoded" : "it could not be decoded (" + reason + ")");
    }
    // Catches pictures whose header gave no size, for which no scaled size was set before
    // decoding.
    if (!fitWithin.isEmpty() && (image.width() > fitWithin.width() || image.height() > fitWithin.height()))
        image = image.scaled(fitWithin, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return LoadedImage{std::move(image), {}};
}

void ImageLoader::clearCache() {
    QMutexLocker lock(&mutex_);
    cache_.clear();
}

}  // namespace orv
