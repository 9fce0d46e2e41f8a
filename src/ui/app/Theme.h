#pragma once
// The named colours of the interface and the title font.

#include "core/factions/FactionColor.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

class QWidget;

namespace orv {

enum class ThemeColor {
    calendarNote,
    calendarNoteTitle,
    cobalt,
    codeBackground,
    emerald,
    errorText,
    groupLocation,
    groupLocationCampaign,
    headerText,
    instructionNumber,
    mainBackground,
    notesBackground,
    parameterBackground,
    reverseText,
    sectorBackground,
    sidebarBackground,
    smallTitle,
    statBlocks,
    title,
    uwpBackground,
    warning,
    worldTag,
};

class Theme {
public:
    static QColor color(ThemeColor name);
    // By its asset name ("sidebarBackground"); an invalid colour for an unknown name.
    static QColor color(std::string_view name);
    // `widget` fills its background with the named colour.
    static void fillBackground(QWidget* widget, ThemeColor name);
    // A palette entry of factions, regions and rutters, and the text drawn on it.
    static QColor factionColor(FactionColor entry);
    static QColor factionTextColor(FactionColor entry);
    // The standard orange behind section headers (dark "headerText" on it), and the red of a
    // hazard warning.
    static QColor orange();
    static QColor red();
    // The display font for titles and headings, the system sans-serif where it is missing.
    static QFont titleFont(qreal pointSize);
    static QString titleFontFamily();
};

}  // namespace orv
