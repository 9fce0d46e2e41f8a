// The article view's pictures: only the wiki's own host is asked, a bounded number of bounded
// size, off the main thread; the text engine itself never fetches or reads a file.

#include "core/util/HttpTransport.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/LocalHttpServer.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"
#include "ui/wiki/WikiArticleWebView.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

namespace orv {
namespace {

// The picture is encoded in memory: the buffer writes into `bytes`, and toStdString copies by
// length, so zero bytes inside the PNG survive.
std::string pngOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The order of the members matters, since they are built from top to bottom: `base` needs the
// server's address, `tasks` needs the scheduler and the log, and `view` needs `base`. On the way
// out the view goes before the runner and the server it was given.
struct ArticlePictures : ::testing::Test {
    ArticlePictures() {
        server.serve("/images/a.png", {200, pngOf(8, 4), "image/png"});
        server.serve("/images/b.png", {200, pngOf(4, 4), "image/png"});
        server.serve("/images/c.png", {200, pngOf(4, 4), "image/png"});
        // At 5000 bytes this is over the limit of 4000 set below, while the junk picture is short
        // enough to pass it and fails only when decoded.
        server.serve("/images/big.png", {200, std::string(5000, 'x'), "image/png"});
        server.serve("/images/junk.png", {200, "not a picture", "image/png"});
        TravellerWikiService::Options options;
        options.baseAddress = base;
        // Counting the calls separates a picture refused before decoding from one that was handed
        // over and could not be decoded, for which QImage::fromData gives a null image.
        view.setImageSource(&tasks, TravellerWikiService(std::make_shared<CurlHttpTransport>(), options),
                            [this](const QByteArray& bytes, const std::string&) {
                                ++decoded;
                                return QImage::fromData(bytes);  // a stand-in for the application's reader
                            },
                            WikiImageLimits{3, 4000});
        view.resize(600, 400);
    }
    // The picture the document holds under `name` (the stand-in until it arrives).
    QImage picture(const QString& name) {
        // The key is the address as the page writes it, such as "/images/a.png", not the full one.
        // A resource that holds no image would give a null QImage of size 0 by 0, so a size of 1
        // by 1 shows that the view did answer for that name.
        return view.document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    }

    testing::LocalHttpServer server;
    std::string base = server.baseAddress() + "/";
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    WikiArticleWebView view{base};
    int decoded = 0;
};

TEST_F(ArticlePictures, ComeFromTheWikiOnlyAndAppearWhenTheyArrive) {
    testing::TempFolder folder("orv-wiki-pictures");
    const QString local = QString::fromStdString((folder / "local.png").string());
    {
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(pngOf(6, 6)));
    }
    // The same server and path under another host name. The server could answer it, so the picture
    // staying at one pixel shows that the host in the address decides.
    const std::string other = "http://localhost:" + std::to_string(server.port()) + "/images/a.png";
    // Eight images: the repeated a.png counts once, and the other host, the file and the data
    // address do not count. That leaves a, big, junk and b, of which the limit of 3 admits the
    // first three.
    view.showArticle("<p><img src=\"/images/a.png\"> <img src=\"/images/a.png\"> <img src=\"" + other +
                     "\"> <img src=\"file://" + local.toStdString() + "\"> <img src=\"data:image/png;base64," +
                     QByteArray::fromStdString(pngOf(2, 2)).toBase64().toStdString() +
                     "\"> <img src=\"/images/big.png\"> <img src=\"/images/junk.png\"> <img src=\"/images/b.png\">"
                     "</p>");
    // Nothing is fetched on the main thread, and nothing before the worker runs.
    EXPECT_TRUE(server.targets().empty());
    EXPECT_EQ(view.picturesPending(), 3u);
    for (const QString& name : {QStringLiteral("/images/a.png"), QString::fromStdString(other),
                                QStringLiteral("file://") + local})
        EXPECT_EQ(picture(name).size(), QSize(1, 1));  // the empty stand-in

    testing::runUntilIdle(scheduler, tasks);
    // The first three of the wiki's pictures, once each; the big one is refused unread.
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/images/a.png", "/images/big.png", "/images/junk.png"}));
    // a.png and junk.png reach the decoder; big.png does not.
    EXPECT_EQ(decoded, 2);
    // Junk took one of the three places and was decoded, but gave no picture, so only a.png counts
    // as shown.
    EXPECT_EQ(view.picturesShown(), 1);
    EXPECT_EQ(picture("/images/a.png").size(), QSize(8, 4));
    EXPECT_EQ(picture(QString::fromStdString(other)).size(), QSize(1, 1));
    EXPECT_EQ(picture(QStringLiteral("file://") + local).size(), QSize(1, 1));
    EXPECT_EQ(picture("/images/b.png").size(), QSize(1, 1));  // over the count
    // Refused and undecodable pictures also stop being pending, otherwise this would stay at 2.
    EXPECT_EQ(view.picturesPending(), 0u);
}

TEST_F(ArticlePictures, ANewPageDropsThePicturesOfTheOneBefore) {
    view.showArticle("<p><img src=\"/images/a.png\"></p>");
    EXPECT_EQ(view.picturesPending(), 1u);
    // The request for a.png is still queued here because the runner has not run. Showing the next
    // page must cancel it, so that the server is asked only for b and c.
    view.showArticle("<p><img src=\"/images/b.png\"><img src=\"/images/c.png\"></p>");
    testing::runUntilIdle(scheduler, tasks);
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/images/b.png", "/images/c.png"}));
    EXPECT_EQ(view.picturesShown(), 2);
    EXPECT_EQ(view.pagesLoaded(), 2);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(ArticleColours, ComeFromThePaletteAndFollowItsChange) {
    WikiArticleWebView view("https://wiki.travellerrpg.com/");
    const auto colourOf = [&view](const QString& text) {
        const QTextCursor found = view.document()->find(text);
        QTextCursor at(view.document());
        // QTextCursor::charFormat describes the character before the cursor. One step past the
        // start of the match therefore reads the format of its first letter, not of whatever
        // precedes it.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat().foreground().color();
    };
    QPalette light = view.palette();
    light.setColor(QPalette::Text, QColor("#101010"));
    light.setColor(QPalette::Link, QColor("#0000aa"));
    view.setPalette(light);
    view.showArticle("<p>Plain <a href=\"/Regina\">linked</a></p>");
    EXPECT_EQ(colourOf("Plain"), QColor("#101010"));
    EXPECT_EQ(colourOf("linked"), QColor("#0000aa"));

    QPalette dark = light;
    dark.setColor(QPalette::Text, QColor("#eeeeee"));
    dark.setColor(QPalette::Link, QColor("#88aaff"));
    view.setPalette(dark);
    EXPECT_EQ(colourOf("Plain"), QColor("#eeeeee"));
    EXPECT_EQ(colourOf("linked"), QColor("#88aaff"));
    // One load from showArticle and one from the second setPalette, which renders the page again.
    // The first setPalette came before there was an article and adds none.
    EXPECT_EQ(view.pagesLoaded(), 2);
}

}  // namespace
}  // namespace orv
