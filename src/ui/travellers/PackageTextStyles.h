#pragma once
// The text styles of the package screen, scaled from the body font: the page title, the second
// and third title levels and plain body lines (captions are FormPage's makeCaption).

#include <QLabel>

namespace orv::packageText {

enum class Style { title, title2, title3, body };

inline QLabel* label(const QString& text, Style style, bool bold = false) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    switch (style) {
        case Style::title:
            font.setPointSizeF(font.pointSizeF() * 2.0);
            break;
        case Style::title2:
            font.setPointSizeF(font.pointSizeF() * 1.6);
            break;
        case Style::title3:
            font.setPointSizeF(font.pointSizeF() * 1.3);
            break;
        case Style::body:
            break;
    }
    font.setBold(bold);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// A body line that wraps within the page's width.
inline QLabel* wrapping(const QString& text = QString(), bool bold = false) {
    QLabel* line = label(text, Style::body, bold);
    line->setWordWrap(true);
    return line;
}

}  // namespace orv::packageText
