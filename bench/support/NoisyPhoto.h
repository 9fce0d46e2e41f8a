#pragma once
// A photograph's stand-in for the picture benchmarks: a 4,000 x 3,000 gradient with noise, so the
// JPEG coder has detail to keep, saved as a JPEG of quality 85.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>

#include <filesystem>
#include <random>

namespace orv::bench {

inline void writeNoisyPhoto(const std::filesystem::path& file, int hue, std::mt19937& noise) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor::fromHsv(hue % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((hue + 120) % 360, 160, 60));
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] ^= noise() & 0x0F0F0F;
    }
    photo.save(QString::fromStdString(file.string()), "JPEG", 85);
}

}  // namespace orv::bench
