#pragma once
// One wiki article in a text browser: no scripts, nothing fetched or opened by the text engine
// itself. Every link the user follows is decided in core: an anchor of the page scrolls, another
// article is asked for through `navigate`, a web or mail address through `openOutside`; the
// view never leaves the page it was given. Pictures of the wiki's own host are fetched through
// the client off the main thread, a bounded number of bounded size, and appear as they arrive.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QHash>
#include <QImage>
#include <QTextBrowser>

#include "core/util/TaskRunner.h"
#include "core/wiki/TravellerWikiService.h"
#include "core/wiki/WikiLinks.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class WikiArticleWebView : public QTextBrowser {
    Q_OBJECT
public:
    // Turns the bytes of the picture fetched from `address` into an image, on a worker thread;
    // a null image when they are no picture it reads.
    using ImageDecoder = std::function<QImage(const QByteArray& bytes, const std::string& address)>;

    // Relative links and pictures resolve against `baseAddress`.
    explicit WikiArticleWebView(std::string baseAddress, QWidget* parent = nullptr);
    ~WikiArticleWebView() override;

    // Where pictures come from; without it (or without a decoder) none is fetched.
    void setImageSource(TaskRunner* tasks, TravellerWikiService service, ImageDecoder decode,
                        WikiImageLimits limits = {});

    // Loads the page of `html`, unless it is the html loaded last: then the page stays as it
    // is, scrolled where it was.
    void showArticle(const std::string& html);
    const std::optional<std::string>& lastLoadedHtml() const { return lastLoadedHtml_; }
    // Pages loaded so far, and pictures shown on the page now.
    int pagesLoaded() const { return pagesLoaded_; }
    int picturesShown() const { return picturesShown_; }
    // Picture requests running or waiting.
    std::size_t picturesPending() const { return static_cast<std::size_t>(inFlight_) + waiting_.size(); }

Q_SIGNALS:
    void navigate(const QString& title);
    void openOutside(const QString& address);

protected:
    // Never fetches and never reads a file: a picture that has arrived, else an empty stand-in.
    QVariant loadResource(int type, const QUrl& name) override;
    void changeEvent(QEvent* event) override;

private:
    void loadPage();
    void follow(const QUrl& url);
    void collectPictures();
    void fetchPictures();
    void placePicture(const QString& name, QImage image);

    std::string baseAddress_;
    std::optional<std::string> lastLoadedHtml_;
    int pagesLoaded_ = 0;

    TaskRunner* tasks_ = nullptr;
    std::optional<TravellerWikiService> service_;
    ImageDecoder decode_;
    WikiImageLimits limits_;
    std::deque<WikiImageSource> waiting_;
    std::vector<TaskHandle> fetches_;  // of the page on show: a new page cancels them
    int inFlight_ = 0;
    QHash<QString, QList<int>> picturePositions_;  // where each picture stands in the document
    int picturesShown_ = 0;
    QImage standIn_;
};

}  // namespace orv
