#pragma once
// Icons of the Material Design Icons font, looked up by the symbol names the screens use.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <string_view>

namespace orv {

class Icons {
public:
    // The symbol's glyph as text in the icon font; empty when the symbol or font is unknown.
    static QString glyph(std::string_view symbol);
    // The symbol drawn in `color` (the palette's text colour when invalid); a null icon when
    // the symbol or the font is missing.
    static QIcon icon(std::string_view symbol, const QColor& color = QColor());
    static QFont font(int pixelSize);
    static bool available();  // the font and its codepoint list were found
};

}  // namespace orv
