#pragma once
// The one PDF writer of the sheets (a Traveller's, a ship's datasheet): a page widget becomes a
// PDF of exactly one page the size of the widget in points, however tall, never split and never
// scaled. It is drawn at 72 dpi with no margins and a light palette whatever the desktop's
// colours, its texts stay text (fonts embedded, so they can be searched and copied), and its
// pictures keep twice the detail of their size on the page when drawn by PagePicture.
//
// The page is laid out at its own width (a fixed width, else the width of its size hint) and as
// tall as its content needs at that width (heightForWidth, else its size hint), within its
// minimum and maximum sizes; a fixed height is kept.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QByteArray>
#include <QPalette>
#include <QSize>

#include "core/util/Result.h"

#include <filesystem>

class QWidget;

namespace orv {

// The bytes of the page's one-page PDF, or why none could be made.
Result<QByteArray> renderOnePagePdf(QWidget& page);
// The same, written to `file` (writeFileAtomically); the failure says why.
Status writeOnePagePdf(QWidget& page, const std::filesystem::path& file);

// The size renderOnePagePdf lays the page out at, in points.
QSize onePagePdfSize(QWidget& page);

// The light palette pages are drawn in: dark text on white. renderOnePagePdf sets it on the page,
// which keeps it (a page is made to be printed).
QPalette lightPagePalette();

}  // namespace orv
