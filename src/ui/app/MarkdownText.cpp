/*
 * Turns inline Markdown into formatted text in a QTextDocument and sizes a label to fit it. The
 * label keeps its source text and alignment, and a change to either, or to the font, goes through
 * rebuild(), which fills the document afresh. Heights are measured on a temporary clone, so
 * measuring leaves the wrapping of the shown text alone. A clicked link passes a check before the
 * desktop gets it.
 */
#include "ui/app/MarkdownText.h"

#include "core/app/LinkPolicy.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

namespace orv {
namespace {

QColor colorOf(MarkdownColor color) {
    switch (color) {
        case MarkdownColor::black:
            return Qt::black;
        case MarkdownColor::codeBackground:
            return Theme::color(ThemeColor::codeBackground);
        case MarkdownColor::smallTitle:
            return Theme::color(ThemeColor::smallTitle);
    }
    // Reached only by a value outside the cases above; the result is an invalid QColor.
    return {};
}

}  // namespace

QTextCharFormat markdownCharFormat(const StyledRun& run, const QFont& base) {
    QFont font = base;
    // The code font replaces the base font whole, so this comes before the style flags, which then
    // apply to either font. A strong code run over an 11 point base ends up fixed-width, 11 points
    // and bold.
    if (run.font == MarkdownFont::code) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // A font sized in pixels reports -1 here; the system font then keeps its own size.
        if (base.pointSizeF() > 0) font.setPointSizeF(base.pointSizeF());
    }
    if (run.font == MarkdownFont::link || run.run.strong) font.setBold(true);
    if (run.run.emphasized) font.setItalic(true);
    if (run.run.strikethrough) font.setStrikeOut(true);
    if (run.underline) font.setUnderline(true);

    QTextCharFormat format;
    format.setFont(font);
    if (run.foreground) format.setForeground(colorOf(*run.foreground));
    if (run.background) format.setBackground(colorOf(*run.background));
    if (run.run.link) {
        format.setAnchor(true);
        format.setAnchorHref(toQString(*run.run.link));
    }
    return format;
}

void fillMarkdownDocument(QTextDocument* document, const std::vector<StyledRun>& runs, const QFont& base) {
    document->clear();
    document->setDefaultFont(base);
    QTextCursor cursor(document);
    // Groups the insertions into one edit, so the document is laid out once at the end and not
    // after each run.
    cursor.beginEditBlock();
    for (const auto& run : runs) {
        // insertText turns "\n" into a new block, so line breaks stay; spaces are kept as they are.
        cursor.insertText(toQString(run.run.text), markdownCharFormat(run, base));
    }
    cursor.endEditBlock();
}

bool openUserLink(const QUrl& url) {
    const QByteArray text = url.toEncoded();
    // The check sees the encoded form of the address, and nothing reaches the desktop unless it
    // passes.
    if (!isOpenableLink(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))) return false;
    return QDesktopServices::openUrl(url);
}

MarkdownLabel::MarkdownLabel(QWidget* parent) : QTextBrowser(parent) {
    // Otherwise QTextBrowser would try to load a clicked link as its own next page; anchorClicked
    // is emitted either way.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    document()->setDocumentMargin(0);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (!openUserLink(url)) Q_EMIT linkRefused(url);
    });
}

MarkdownLabel::MarkdownLabel(const QString& markdown, QWidget* parent) : MarkdownLabel(parent) {
    setMarkdown(markdown);
}

void MarkdownLabel::setMarkdown(const QString& markdown) {
    markdown_ = markdown;
    rebuild();
}

void MarkdownLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    rebuild();
}

void MarkdownLabel::rebuild() {
    const QByteArray utf8 = markdown_.toUtf8();
    fillMarkdownDocument(document(), renderInlineMarkdown(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))),
                         font());
    QTextCursor cursor(document());
    // Refilling the document drops its block formats, so the alignment is merged into all blocks
    // again after each fill.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat block;
    block.setAlignment(alignment_);
    cursor.mergeBlockFormat(block);
    updateGeometry();
}

int MarkdownLabel::heightForWidth(int width) const {
    QTextDocument copy;
    copy.setDocumentMargin(document()->documentMargin());
    copy.setDefaultFont(document()->defaultFont());
    // The clone is a child of the local document and is destroyed with it on return.
    QTextDocument* doc = document()->clone(&copy);
    doc->setTextWidth(width);
    const int height = static_cast<int>(std::ceil(doc->size().height()));
    return height + contentsMargins().top() + contentsMargins().bottom();
}

QSize MarkdownLabel::sizeHint() const {
    // The width of the text unwrapped (the document itself is wrapped at the current width).
    QTextDocument copy;
    QTextDocument* doc = document()->clone(&copy);
    doc->setTextWidth(-1);
    // Rounded up, with a spare pixel so that the text does not wrap at its own ideal width: 120.3
    // with no margins gives 122.
    const int width = static_cast<int>(std::ceil(doc->idealWidth())) + contentsMargins().left() +
                      contentsMargins().right() + 1;
    return {width, heightForWidth(width > 0 ? width : 1)};
}

// A minimum width of 0 lets a layout narrow the label as far as it likes; the height follows the
// current width.
QSize MarkdownLabel::minimumSizeHint() const { return {0, heightForWidth(width() > 0 ? width() : sizeHint().width())}; }

void MarkdownLabel::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    const int wanted = heightForWidth(width());
    // The wanted height depends on the width alone, so a resize that changes only the height finds
    // the same value and stops here.
    if (wanted != minimumHeight()) setMinimumHeight(wanted);
}

void MarkdownLabel::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    // The character formats hold complete fonts made from the old base font, so they do not follow
    // a font change by themselves.
    if (event->type() == QEvent::FontChange) rebuild();
}

}  // namespace orv
