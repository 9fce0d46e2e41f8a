/*
 * Feeds ImageLoader pictures made on the spot, some of them damaged, and checks what it returns,
 * logs and keeps. Helpers encode noise into memory, patch a PNG header and write the bytes to a
 * temporary folder; the tests then load them as files or decode them directly. Failures must carry
 * a reason and be logged once per file, while successes log nothing.
 */
#include "ui/app/ImageLoader.h"

#include "core/util/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageWriter>

#include <array>
#include <cstdint>
#include <string>

namespace orv {
namespace {

using orv::testing::TempFolder;

QByteArray encoded(const QImage& image, const char* format, QImageIOHandler::Transformations turn = {}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// A picture whose pixels differ, so it does not compress to nothing.
QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A fixed seed and wrapping 32-bit arithmetic give the same picture on every run. The
            // shift below drops the low eight bits and leaves 24 for red, green and blue.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, state >> 8);
        }
    return image;
}

std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of the
        // checksum.
        crc ^= static_cast<std::uint8_t>(c);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    // The highest byte goes first: 100000 is 0x000186A0 and is stored as 00 01 86 A0. The four
    // bytes must already exist in the array.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

// A small real PNG whose header claims `width` x `height` pixels (its checksum made right).
QByteArray pngClaiming(std::uint32_t width, std::uint32_t height) {
    QByteArray png = encoded(noise(4, 4), "png");
    // Signature (8), then the IHDR chunk: length (4), type (4), width, height, ..., CRC.
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    // The checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, which puts it at 29. It has to be computed after both sizes are patched.
    putBigEndian(png, 29, crc32(png.mid(12, 17)));
    return png;
}

void writeBytes(const std::filesystem::path& file, const QByteArray& bytes) {
    // The length is passed along because picture data contains zero bytes, at which a plain C
    // string would end.
    TempFolder::write(file, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

TEST(ImageLoader, AFileThatIsNoReadablePictureGivesThePlaceholderAndOneLine) {
    TempFolder folder;
    const QByteArray whole = encoded(noise(300, 300), "png");
    // The first half keeps the header, so the file is still recognised as a picture and fails only
    // while decoding.
    writeBytes(folder / "truncated.png", whole.left(whole.size() / 2));
    writeBytes(folder / "huge.png", pngClaiming(100000, 100000));
    writeBytes(folder / "text.png", "not a picture at all");
    writeBytes(folder / "empty.png", QByteArray());
    std::filesystem::create_directories(folder / "folder.png");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"truncated.png", "could not be decoded"},
        {"huge.png", "too large (100000 × 100000 pixels)"},
        {"text.png", "not a picture"},
        {"empty.png", "not a picture"},
        {"folder.png", "not a file"},
        {"missing.png", "does not exist"},
    };
    QImage placeholder(8, 8, QImage::Format_RGB32);
    placeholder.fill(Qt::gray);
    CapturedLog log;
    ImageLoader loader(log);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / c.name;
        const LoadedImage loaded = loader.load(file, QSize(200, 200));
        EXPECT_FALSE(loaded.ok());
        EXPECT_NE(loaded.failure.find(c.reason), std::string::npos) << loaded.failure;
        EXPECT_EQ(loaded.orPlaceholder(placeholder), placeholder);
        EXPECT_TRUE(log.contains(file.string())) << "no diagnostic line";
    }
    // Asked again (a control drawn again), a failure is not told again.
    const auto linesBefore = log.lines().size();
    // The same loader is used again, since it is the one that has already reported these files.
    for (const auto& c : cases)
        EXPECT_FALSE(loader.load(folder / c.name, QSize(200, 200)).ok());
    EXPECT_EQ(log.lines().size(), linesBefore);

    // Bytes from the web get the same checks.
    EXPECT_FALSE(loader.decode(pngClaiming(100000, 100000), "wiki picture").ok());
    EXPECT_FALSE(loader.decode(whole.left(whole.size() / 2), "wiki picture").ok());
    EXPECT_TRUE(log.contains("wiki picture"));
}

TEST(ImageLoader, DecodesAtTheSizeAskedAndUpright) {
    TempFolder folder;
    writeBytes(folder / "wide.png", encoded(noise(400, 200), "png"));
    // Stored on its side with an orientation tag that turns it a quarter: shown 200 wide, 400 tall.
    writeBytes(folder / "turned.jpg",
               encoded(noise(400, 200), "jpeg", QImageIOHandler::TransformationRotate90));
    CapturedLog log;
    ImageLoader loader(log);
    struct Case {
        const char* name;
        QSize fitWithin;
        QSize want;
    };
    // Sizes fit inside the box with the proportions kept, measured after turning. The turned
    // picture is 200 x 400 upright; a height of 60 scales it by 0.15, so its width becomes 30.
    const Case cases[] = {
        {"wide.png", QSize(), QSize(400, 200)},           {"wide.png", QSize(100, 100), QSize(100, 50)},
        {"wide.png", QSize(1000, 1000), QSize(400, 200)},  // never enlarged
        {"turned.jpg", QSize(), QSize(200, 400)},         {"turned.jpg", QSize(100, 60), QSize(30, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(c.fitWithin.width()));
        const LoadedImage loaded = loader.load(folder / c.name, c.fitWithin);
        ASSERT_TRUE(loaded.ok()) << loaded.failure;
        EXPECT_EQ(loaded.image.size(), c.want);
    }
    const LoadedImage fromBytes =
        loader.decode(encoded(noise(400, 200), "png"), "wiki picture", QSize(40, 40));
    ASSERT_TRUE(fromBytes.ok());
    EXPECT_EQ(fromBytes.image.size(), QSize(40, 20));
    EXPECT_TRUE(log.lines().empty());
}

TEST(ImageLoader, KeepsAPictureUntilItsFileChanges) {
    TempFolder folder;
    const auto file = folder / "portrait.png";
    writeBytes(file, encoded(noise(60, 60), "png"));
    CapturedLog log;
    ImageLoader loader(log);
    const LoadedImage first = loader.load(file);
    ASSERT_TRUE(first.ok());
    // Copies of a QImage that share their data have the same cache key, while a fresh decode would
    // get a new one.
    EXPECT_EQ(loader.load(file).image.cacheKey(), first.image.cacheKey()) << "decoded again";
    EXPECT_NE(loader.load(file, QSize(30, 30)).image.size(), first.image.size())
        << "another size is another entry";

    // Replaced by another picture (the portrait chosen again): read again.
    writeBytes(file, encoded(noise(80, 40), "png"));
    // The new picture has other dimensions than the old 60 x 60, so a stale copy would show in the
    // size.
    EXPECT_EQ(loader.load(file).image.size(), QSize(80, 40));
    // Removed: the placeholder, though the picture was kept.
    std::filesystem::remove(file);
    // A kept picture does not stand in for its file: the loader has to notice that the file is
    // gone.
    EXPECT_FALSE(loader.load(file).ok());
}

}  // namespace
}  // namespace orv
