/*
 * Turns a widget into a PDF held in memory, with one widget pixel becoming one point.
 * renderOnePagePdf sets the palette, takes the size from onePagePdfSize, lays the widget out at
 * that size and paints it onto a page of the same size. writeOnePagePdf passes those bytes on to
 * the file writer. The widget itself is changed on the way: it keeps the palette and the new size.
 */
#include "ui/app/OnePagePdf.h"

#include "core/util/FileIO.h"

#include <QBuffer>
#include <QLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <string_view>

namespace orv {
QPalette lightPagePalette() {
    const QColor text(Qt::black);
    const QColor white(Qt::white);
    QPalette palette(text, QColor(0xEE, 0xEE, 0xEE), white, QColor(0xA0, 0xA0, 0xA0),
                     QColor(0xC8, 0xC8, 0xC8), text, white, white, white);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, QColor(0x00, 0x66, 0xCC));
    palette.setColor(QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::ToolTipText, text);
    // The disabled greys come last: setColor without a group writes all groups, so setting
    // ButtonText after this would lose its grey.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

QSize onePagePdfSize(QWidget& page) {
    // Polishing applies the final style and font, and activating the layout brings its size limits
    // up to date; the checks and hints below read both.
    page.ensurePolished();
    if (QLayout* layout = page.layout())
        layout->activate();
    // A fixed width or height is kept as it is, without asking the content what it would need:
    // a size hint lays out every text on the page.
    const bool fixedWidth = page.minimumWidth() == page.maximumWidth();
    const bool fixedHeight = page.minimumHeight() == page.maximumHeight();
    if (fixedWidth && fixedHeight)
        return page.minimumSize();
    // Only the width of this result is used, so the height of 1 is a mere filler. A hint of 500 on
    // a page with a minimum width of 600 gives 600, and the height is then asked for at 600.
    const int width = fixedWidth
                          ? page.minimumWidth()
                          : QLayout::closestAcceptableSize(&page, QSize(page.sizeHint().width(), 1)).width();
    int height = page.minimumHeight();
    if (!fixedHeight)
        height = page.hasHeightForWidth() ? page.heightForWidth(width) : page.sizeHint().height();
    return QLayout::closestAcceptableSize(&page, QSize(width, height));
}

Result<QByteArray> renderOnePagePdf(QWidget& page) {
    page.setPalette(lightPagePalette());  // nothing to do when the page has it already
    const QSize size = onePagePdfSize(page);
    if (size.isEmpty())
        return fail("The page is empty.");
    page.resize(size);
    // Places the children now instead of when a posted layout event arrives, so they are drawn at
    // the new size.
    if (QLayout* layout = page.layout())
        layout->activate();

    // Bytes, buffer, writer and painter are declared in order of dependence: an early return
    // destroys them in reverse, so none outlives what it writes to.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);  // a unit of the painter is a point
    writer.setCreator(QString());
    // ExactMatch keeps Qt from snapping a nearly standard size to that standard one, and Portrait
    // leaves width and height unswapped even for a wide page.
    const QPageLayout layout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());
    if (!writer.setPageLayout(layout))
        return fail("The PDF page could not be set to the sheet's size.");
    QPainter painter;
    if (!painter.begin(&writer))
        return fail("The PDF could not be started.");
    painter.fillRect(QRect(QPoint(), size), Qt::white);
    page.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Ending the painter completes the document in the buffer, so the bytes are checked and
    // returned only after it.
    if (!painter.end() || bytes.isEmpty())
        return fail("The PDF could not be finished.");
    return bytes;
}

Status writeOnePagePdf(QWidget& page, const std::filesystem::path& file) {
    // The whole PDF is made before the file is touched, so a failed rendering leaves an existing
    // file as it was.
    auto bytes = renderOnePagePdf(page);
    if (!bytes)
        return fail(bytes.error());
    return writeFileAtomically(file,
                               std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

}  // namespace orv
