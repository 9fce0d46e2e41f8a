#pragma once
// Texts that may not fit where they are shown (names typed by the user or read from files): they
// are elided with "…" and carry the whole text as their tool tip. Only a bounded prefix of a text
// is ever measured (displayPrefix), so a name of megabytes lays out as fast as a short one.

#include <QString>
#include <Qt>

#include <string_view>

class QAbstractItemView;
class QFont;
class QFontMetrics;
class QWidget;

namespace orv {

// The part of `text` that is ever shown, followed by "…" when the rest was left out: the text of
// a tool tip, or of a label that elides it further.
QString displayedText(std::string_view text);
QString displayedText(const QString& text);

// `text` elided to `width` pixels in `metrics`; measures only the displayed prefix.
QString elidedText(const QString& text, const QFontMetrics& metrics, int width,
                   Qt::TextElideMode mode = Qt::ElideRight);

// The widest a menu of names gets: a third of the screen `near` is on.
int menuWidthCap(const QWidget* near);
// A menu row showing a name: elided in the middle to fit `maxWidth`, every "&" shown as written.
QString menuRowText(const QString& text, const QFont& font, int maxWidth);

// Shows an item's whole text as its tool tip when the view draws it elided (items with a tool tip
// of their own keep it).
void showElidedItemsInToolTips(QAbstractItemView* view);

}  // namespace orv
