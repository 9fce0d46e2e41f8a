/*
 * Turns symbol names into icons drawn from an icon font. The first lookup loads the font and its
 * stylesheet into one shared IconFont, which later calls reuse. A symbol passes through
 * iconNameForSymbol to an icon name, then through the codepoint table to a character, which icon
 * paints at several sizes. A failure at one of these steps yields an empty glyph and so a null
 * icon.
 */
#include "ui/app/Icons.h"

#include "core/app/IconNames.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStandardPaths>
#include <map>
#include <string>

namespace orv {

namespace {

struct IconFont {
    QString family;
    // std::less<> allows lookups by string_view without building a std::string.
    std::map<std::string, char32_t, std::less<>> codepoints;
};

QString findPackageFile(const QString& relative) {
    const QString located = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    if (!located.isEmpty()) return located;
    const QString fallback = QStringLiteral("/usr/share/") + relative;
    return QFile::exists(fallback) ? fallback : QString();
}

const IconFont& iconFont() {
    // Built once, on the first call, and kept for the life of the process; a font installed later
    // is not noticed until a restart.
    static const IconFont font = [] {
        IconFont f;
        const QString fontPath =
            findPackageFile(QStringLiteral("fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"));
        if (!fontPath.isEmpty()) {
            const int id = QFontDatabase::addApplicationFont(fontPath);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            // A font that fails to load has no families, so the name stays empty.
            if (!families.isEmpty()) f.family = families.front();
        }
        QFile css(findPackageFile(QStringLiteral("fonts-materialdesignicons-webfont/css/materialdesignicons.css")));
        // The table is read after the font has loaded, so a glyph found in it implies that a
        // family is set.
        if (!f.family.isEmpty() && css.open(QIODevice::ReadOnly)) {
            const QByteArray text = css.readAll();
            f.codepoints = parseIconCodepoints(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        }
        return f;
    }();
    return font;
}

}  // namespace

bool Icons::available() { return !iconFont().family.isEmpty() && !iconFont().codepoints.empty(); }

QString Icons::glyph(std::string_view symbol) {
    const auto name = iconNameForSymbol(symbol);
    if (!name) return {};
    const auto& f = iconFont();
    const auto it = f.codepoints.find(*name);
    if (it == f.codepoints.end()) return {};
    const char32_t code = it->second;
    // A codepoint above U+FFFF becomes two UTF-16 units in the string.
    return QString::fromUcs4(&code, 1);
}

QFont Icons::font(int pixelSize) {
    QFont font(iconFont().family);
    font.setPixelSize(pixelSize);
    return font;
}

QIcon Icons::icon(std::string_view symbol, const QColor& color) {
    const QString text = glyph(symbol);
    if (text.isEmpty()) return {};
    // The colour is painted into the pixmaps, so an icon already made does not follow a later
    // palette change.
    const QColor ink = color.isValid() ? color : QApplication::palette().color(QPalette::WindowText);
    QIcon result;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font(size));
        painter.setPen(ink);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
        // Painting has to end before the pixmap is copied into the icon.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

}  // namespace orv
