#include "ui/wiki/WikiArticleWebView.h"

#include "core/wiki/WikiPage.h"
#include "ui/app/QtText.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <utility>

namespace orv {
namespace {

// At most this many pictures are asked for at once, so a page full of them leaves the task
// runner's other work room.
constexpr int kParallelFetches = 2;

// HexRgb leaves out the alpha part: a half transparent red becomes "#ff0000".
std::string colourText(const QColor& colour) { return colour.name(QColor::HexRgb).toStdString(); }

}  // namespace

WikiArticleWebView::WikiArticleWebView(std::string baseAddress, QWidget* parent)
    : QTextBrowser(parent), baseAddress_(std::move(baseAddress)), standIn_(1, 1, QImage::Format_ARGB32) {
    standIn_.fill(Qt::transparent);
    // With both kinds of opening turned off, a click only emits anchorClicked, and follow() alone
    // decides what happens.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this, &WikiArticleWebView::follow);
}

WikiArticleWebView::~WikiArticleWebView() = default;

void WikiArticleWebView::setImageSource(TaskRunner* tasks, TravellerWikiService service, ImageDecoder decode,
                                        WikiImageLimits limits) {
    tasks_ = tasks;
    service_ = std::move(service);
    decode_ = std::move(decode);
    limits_ = limits;
}

// The same HTML again is ignored, which keeps the scroll position. The stored text starts without
// a value, so a first call loads even an empty article.
void WikiArticleWebView::showArticle(const std::string& html) {
    if (lastLoadedHtml_ == html)
        return;
    lastLoadedHtml_ = html;
    loadPage();
}

void WikiArticleWebView::loadPage() {
    fetches_.clear();  // the pictures of the page before are no longer wanted
    waiting_.clear();
    // Restarting at 0 relies on the dropped fetches not calling their finish handlers any more:
    // one late call would make it -1 and let three run at once.
    inFlight_ = 0;
    picturesShown_ = 0;
    picturePositions_.clear();
    const QPalette& colours = palette();
    const WikiPageColours pageColours{colourText(colours.color(QPalette::Text)),
                                      colourText(colours.color(QPalette::Link)),
                                      colourText(colours.color(QPalette::Mid))};
    setHtml(toQString(wikiTextEnginePage(lastLoadedHtml_.value_or(std::string()), pageColours)));
    // A new page opens at its top, wherever the page before was scrolled or its link focused.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    ++pagesLoaded_;
    collectPictures();
    fetchPictures();
}

// Sorts a clicked link into four outcomes. An allowed one with a value scrolls within this page,
// and without a value it does nothing. Articles and outside addresses are only signalled, so the
// owner of the view must act on them.
void WikiArticleWebView::follow(const QUrl& url) {
    const QByteArray href = url.toEncoded();
    const WikiLinkDecision decision =
        decideWikiLink(std::string_view(href.constData(), static_cast<std::size_t>(href.size())), baseAddress_);
    switch (decision.kind) {
        case WikiLinkDecision::Kind::allow:
            if (!decision.value.empty())
                scrollToAnchor(toQString(decision.value));
            break;
        case WikiLinkDecision::Kind::openArticle:
            Q_EMIT navigate(toQString(decision.value));
            break;
        case WikiLinkDecision::Kind::openOutside:
            Q_EMIT openOutside(toQString(decision.value));
            break;
        case WikiLinkDecision::Kind::ignore:
            break;
    }
}

// Walks the document for image fragments, noting each picture's positions under its name but
// listing the name once. A fragment at position 40 with length 3 gives positions 40, 41 and 42 and
// a single fetch.
void WikiArticleWebView::collectPictures() {
    if (!tasks_ || !service_ || !decode_)
        return;
    std::vector<std::string> names;
    const QTextDocument* doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            QList<int>& positions = picturePositions_[name];
            if (positions.isEmpty())
                names.push_back(name.toStdString());
            // One fragment may hold several equal pictures side by side.
            for (int i = 0; i < fragment.length(); ++i)
                positions.push_back(fragment.position() + i);
        }
    }
    for (WikiImageSource& source : wikiImagesToFetch(names, baseAddress_, limits_))
        waiting_.push_back(std::move(source));
}

// Fills the free slots and is called again by each finished fetch. With five pictures waiting, two
// start, and every finish starts one more until the queue is empty.
void WikiArticleWebView::fetchPictures() {
    while (inFlight_ < kParallelFetches && !waiting_.empty()) {
        WikiImageSource source = std::move(waiting_.front());
        waiting_.pop_front();
        ++inFlight_;
        const std::size_t maxBytes = limits_.maxBytes;
        // The work captures copies and never this, so it does not depend on the view while it
        // runs. The finish handler changes the document and must therefore run on the interface
        // thread.
        fetches_.push_back(tasks_->run(
            [service = *service_, address = source.address, maxBytes, decode = decode_](const CancelToken& cancel) {
                const auto bytes = service.cancellable(cancel).fetchImage(address, maxBytes);
                // A null image stands for failure or cancellation. The finish handler still frees
                // the slot, so one bad picture does not hold up the rest.
                if (!bytes || cancel.cancelled())
                    return QImage();
                return decode(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), address);
            },
            [this, name = toQString(source.name)](QImage image) {
                --inFlight_;
                placePicture(name, std::move(image));
                fetchPictures();
            }));
    }
}

void WikiArticleWebView::placePicture(const QString& name, QImage image) {
    if (image.isNull())
        return;  // the stand-in stays
    // The page's rule of pictures no wider than the page is not read by the text engine.
    const int widest = std::max(64, viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 32);
    if (image.width() > widest)
        image = image.scaledToWidth(widest, Qt::SmoothTransformation);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    for (int position : picturePositions_.value(name))
        document()->markContentsDirty(position, 1);
    ++picturesShown_;
}

// Replaces QTextBrowser's own loading, which would try to read the name as a file. Other kinds of
// resource, such as style sheets, come back empty.
QVariant WikiArticleWebView::loadResource(int type, const QUrl& name) {
    Q_UNUSED(name);
    // A picture that has arrived is one of the document's own resources, which it asks first.
    if (type == QTextDocument::ImageResource)
        return standIn_;
    return QString();
}

void WikiArticleWebView::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    // The colours are written into the page's HTML, so a new palette needs a full reload. This
    // also returns to the top and fetches the pictures again.
    if (event->type() == QEvent::PaletteChange && lastLoadedHtml_)
        loadPage();
}

}  // namespace orv
