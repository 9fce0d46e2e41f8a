#pragma once
// The one way pictures that come from the user's files or the web are read (portraits, ship
// images, wiki pictures): through QImageReader, with the picture's size read from its header and
// checked before anything is decoded, an allocation limit behind that for formats whose header
// says nothing, decoding at the size the picture is drawn when the caller gives one, and a cache
// keyed by path, file size, modification time and that size. A missing file, a folder, a file
// that is no picture, truncated or too large gives no image, so the caller draws its
// placeholder, and one diagnostic line; never a crash, and no allocation beyond the limits.
//
// Any thread may load: a screen with many or large pictures loads them on a worker (TaskRunner)
// and shows them on the main thread.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

class QImageReader;

namespace orv {

class Log;

// A picture, or why there is none.
struct LoadedImage {
    QImage image;         // null when the picture could not be read
    std::string failure;  // the reason, when it could not

    bool ok() const { return !image.isNull(); }
    QImage orPlaceholder(const QImage& placeholder) const { return ok() ? image : placeholder; }
};

class ImageLoader {
public:
    struct Limits {
        std::int64_t maximumPixels = 64LL * 1024 * 1024;  // a 48-megapixel photo fits
        int maximumSide = 32768;
        int allocationMegabytes = 256;          // what one decoded picture may take
        std::int64_t cacheBytes = 256LL << 20;  // decoded pictures kept
    };

    // Sets QImageReader's allocation limit for the process.
    explicit ImageLoader(Log& log);
    ImageLoader(Log& log, Limits limits);

    // The picture in `file`, scaled down to fit within `fitWithin` (proportions kept, never
    // enlarged) when that is not empty; turned upright as its orientation tag says.
    LoadedImage load(const std::filesystem::path& file, QSize fitWithin = {});
    // The same for bytes read elsewhere (a wiki picture), named `source` in the diagnostic line;
    // not cached.
    LoadedImage decode(const QByteArray& bytes, const std::string& source, QSize fitWithin = {});

    void clearCache();

private:
    LoadedImage read(QImageReader& reader, const std::string& source, QSize fitWithin) const;
    LoadedImage failed(const std::string& source, std::string reason) const;

    Log& log_;
    Limits limits_;
    QMutex mutex_;
    QCache<QString, LoadedImage> cache_;  // a failure is kept too, so a missing file is told once
};

}  // namespace orv
