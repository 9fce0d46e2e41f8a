/*
 * Turns colour names, faction entries and a preferred font family into Qt colours and fonts. Both
 * color() overloads search one constant table, by enum value or by string, and fillBackground()
 * builds on the enum one. Faction colours are computed from core components instead, and
 * titleFont() relies on the family lookup that titleFontFamily() does once.
 */
#include "ui/app/Theme.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>
#include <array>
#include <utility>

namespace orv {

namespace {
// One row of the table: the same colour under its string name and its enum value, so both lookups
// agree.
struct Named {
    std::string_view name;
    ThemeColor color;
    QRgb rgb;
};

// Values are 0xAARRGGBB: 0xFFF4E8C1 is opaque with red 244, green 232 and blue 193. A new
// ThemeColor needs a row here and the array size raised with it, since a row too many does not
// compile.
constexpr std::array<Named, 22> kColors{{
    {"calendarNote", ThemeColor::calendarNote, 0xFFF4E8C1},
    {"calendarNoteTitle", ThemeColor::calendarNoteTitle, 0xFF7A5A12},
    {"cobalt", ThemeColor::cobalt, 0xFF0047AB},
    {"codeBackground", ThemeColor::codeBackground, 0xFFE9ECEF},
    {"emerald", ThemeColor::emerald, 0xFFCFE8D8},  // pale, under dark text (the map's card)
    {"errorText", ThemeColor::errorText, 0xFFB02020},  // a failure said in a line of its own
    {"groupLocation", ThemeColor::groupLocation, 0xFFDCE8F5},
    {"groupLocationCampaign", ThemeColor::groupLocationCampaign, 0xFFDFF2E1},
    {"headerText", ThemeColor::headerText, 0xFF3A3F47},
    {"instructionNumber", ThemeColor::instructionNumber, 0xFFB5462F},
    {"mainBackground", ThemeColor::mainBackground, 0xFFF7F7F5},
    {"notesBackground", ThemeColor::notesBackground, 0xFFFFFBEA},
    {"parameterBackground", ThemeColor::parameterBackground, 0xFFE6E9EE},
    {"reverseText", ThemeColor::reverseText, 0xFFFFFFFF},
    {"sectorBackground", ThemeColor::sectorBackground, 0xFFEEF1F6},
    {"sidebarBackground", ThemeColor::sidebarBackground, 0xFFE4E7EC},
    {"smallTitle", ThemeColor::smallTitle, 0xFF4A5363},
    {"statBlocks", ThemeColor::statBlocks, 0xFF3E4A5C},  // dark, under "reverseText"
    {"title", ThemeColor::title, 0xFF1F2A3C},
    {"uwpBackground", ThemeColor::uwpBackground, 0xFFE3ECF7},
    {"warning", ThemeColor::warning, 0xFFB85C00},  // an orange that reads on light backgrounds
    {"worldTag", ThemeColor::worldTag, 0xFFD3DAE8},  // light enough for "smallTitle" text on it
}};

// A freely licensed display face from Debian (fonts-ferrite-core).
constexpr const char* kTitleFamily = "Ferrite Core DX";
}  // namespace

QColor Theme::color(ThemeColor name) {
    for (const auto& c : kColors)
        if (c.color == name) return QColor::fromRgba(c.rgb);
    // Reached only by a value without a row; the default QColor is invalid, which callers can test
    // with isValid().
    return {};
}

QColor Theme::color(std::string_view name) {
    for (const auto& c : kColors)
        if (c.name == name) return QColor::fromRgba(c.rgb);
    return {};
}

// Changes only the Window role in a copy of the widget's palette, so its other roles stay as they
// were. Auto-fill has to be on for a plain widget to paint that role itself.
void Theme::fillBackground(QWidget* widget, ThemeColor name) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(name));
    widget->setPalette(palette);
}

namespace {
// Components run from 0 to 1, not 0 to 255; alpha is left at its default, opaque.
QColor fromComponents(const ColorComponents& c) {
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue));
}
}  // namespace

// The orv:: qualifier is needed: inside this class a bare `color` finds the member overloads and
// hides the free function.
QColor Theme::factionColor(FactionColor entry) { return fromComponents(orv::color(entry)); }

QColor Theme::factionTextColor(FactionColor entry) { return fromComponents(orv::contrastingTextColor(entry)); }

QColor Theme::orange() { return QColor(0xFF, 0x95, 0x00); }

QColor Theme::red() { return QColor(0xD7, 0x00, 0x15); }

// Looks through the installed families on the first call and keeps the answer, so a font added
// later is not noticed until a restart. Empty when the family is missing. Needs the application
// object to exist, as QFontDatabase does.
QString Theme::titleFontFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        return families.contains(QString::fromLatin1(kTitleFamily)) ? QString::fromLatin1(kTitleFamily)
                                                                    : QString();
    }();
    return family;
}

QFont Theme::titleFont(qreal pointSize) {
    QFont font;
    QStringList families;
    if (!titleFontFamily().isEmpty()) families << titleFontFamily();
    // Always last in the list, so Qt also has a fallback for glyphs the display face lacks.
    families << QStringLiteral("sans-serif");
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace orv
