#include "ui/app/PrintedMarkdown.h"

#include "core/app/InlineMarkdown.h"
#include "core/app/LinkPolicy.h"
#include "ui/app/MarkdownText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

#include <cmath>
#include <string_view>
#include <vector>

namespace orv {

PrintedMarkdown::PrintedMarkdown(const QString& markdown, const QFont& font, int width, QWidget* parent)
    : QWidget(parent), hintWidth_(width) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    document_.setDocumentMargin(0);
    document_.setDefaultFont(font);
    const QByteArray utf8 = markdown.toUtf8();
    std::vector<StyledRun> runs =
        renderInlineMarkdown(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    // A PDF keeps a link as an address its reader opens: only those the application would open
    // itself stay links (the text may come from an imported file); the others keep their style.
    for (StyledRun& run : runs)
        if (run.run.link && !isOpenableLink(*run.run.link))
            run.run.link.reset();
    fillMarkdownDocument(&document_, runs, font);
    setAccessibleName(document_.toPlainText().left(2000));
}

int PrintedMarkdown::heightForWidth(int width) const {
    if (width != laidOutWidth_) {
        document_.setTextWidth(width);
        laidOutHeight_ = static_cast<int>(std::ceil(document_.size().height()));
        laidOutWidth_ = width;
    }
    return laidOutHeight_;
}

void PrintedMarkdown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    heightForWidth(width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    document_.documentLayout()->draw(&painter, context);
}

}  // namespace orv
