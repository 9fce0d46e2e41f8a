// Showing a 500 KB wiki article: what the main thread spends from the article's answer arriving
// to the page set in the article view (the browser applying the answer, the page built with its
// colours, the text engine reading it, its pictures listed and their fetches started), beside
// its floor, QTextDocument::setHtml of the same page alone. The requests (the article and its
// pictures) go through a transport that records the thread each one ran on: none may be the
// main thread.

#include "core/util/HttpTransport.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "core/wiki/TravellerWikiBrowser.h"
#include "core/wiki/WikiPage.h"
#include "core/util/ThreadPoolTaskRunner.h"
#include "ui/app/QtText.h"
#include "ui/wiki/WikiArticleWebView.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTextDocument>

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace {

using namespace orv;

constexpr std::size_t kArticleBytes = 500 * 1024;
constexpr int kPictures = 40;

// A page the way the wiki renders one: sections of paragraphs full of links, an infobox table
// and thumbnails.
std::string syntheticArticle(const std::string& name) {
    std::string html = "<div class=\"mw-content-ltr mw-parser-output\" lang=\"en\" dir=\"ltr\">";
    html += "<table class=\"infobox\"><tr><th colspan=\"2\">" + name + "</th></tr>";
    for (int i = 0; i < 12; ++i)
        html += "<tr><td>Field " + std::to_string(i) + "</td><td><a href=\"/Value_" + std::to_string(i) +
                "\" title=\"Value\">Value " + std::to_string(i) + "</a></td></tr>";
    html += "</table>";
    int section = 0;
    int picture = 0;
    while (html.size() < kArticleBytes) {
        html += "<h2><span class=\"mw-headline\" id=\"Section_" + std::to_string(section) + "\">Section " +
                std::to_string(section) + "</span></h2>";
        if (picture < kPictures) {
            html += "<div class=\"thumb tright\"><div class=\"thumbinner\"><a href=\"/File:P" +
                    std::to_string(picture) + ".png\" class=\"image\"><img src=\"/images/thumb/p" +
                    std::to_string(picture) + ".png\" width=\"120\" height=\"80\" class=\"thumbimage\"></a>"
                    "<div class=\"thumbcaption\">A caption of the picture.</div></div></div>";
            ++picture;
        }
        for (int p = 0; p < 6; ++p) {
            html += "<p>The <a href=\"/Third_Imperium\" title=\"Third Imperium\">Third Imperium</a> holds "
                    "<a href=\"/" + name + "_(world)\">" + name + "</a> and its neighbours along the "
                    "<a href=\"/Spinward_Main\">Spinward Main</a>; the world's <b>starport</b> is class A, "
                    "with a <i>highport</i> above the capital &amp; a naval base on its moon.<sup "
                    "class=\"reference\"><a href=\"#cite_note-" + std::to_string(p) + "\">[" +
                    std::to_string(p + 1) + "]</a></sup></p>";
        }
        ++section;
    }
    return html + "</div>";
}

std::string pngBytes() {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The wiki: two articles and their pictures, each request noting the thread it ran on.
class RecordingWiki final : public HttpTransport {
public:
    RecordingWiki() {
        for (const char* name : {"Alpha", "Beta"}) {
            answers_[name] = R"({"parse": {"title": ")" + std::string(name) + R"(", "pageid": 1, "displaytitle": ")" +
                             name + R"(", "text": )" + jsonQuoted(syntheticArticle(name)) + "}}";
        }
    }
    HttpResponse get(const HttpRequest& request) override {
        {
            std::lock_guard lock(mutex_);
            threads_.insert(std::this_thread::get_id());
            ++requests_;
        }
        HttpResponse response;
        response.status = 200;
        if (request.url.find("/images/") != std::string::npos)
            response.body = picture_;
        else
            response.body = answers_[request.url.find("page=Alpha") != std::string::npos ? "Alpha" : "Beta"];
        return response;
    }
    bool ranOn(std::thread::id thread) const {
        std::lock_guard lock(mutex_);
        return threads_.count(thread) > 0;
    }
    int requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    std::map<std::string, std::string> answers_;
    const std::string picture_ = pngBytes();
    mutable std::mutex mutex_;
    std::set<std::thread::id> threads_;
    int requests_ = 0;
};

const std::string kBase = "https://wiki.travellerrpg.com/";

WikiPageColours coloursOf(const QPalette& palette) {
    return {palette.color(QPalette::Text).name().toStdString(), palette.color(QPalette::Link).name().toStdString(),
            palette.color(QPalette::Mid).name().toStdString()};
}

void BM_SetHtmlOfThePageAlone(benchmark::State& state) {
    const QPalette palette = QApplication::palette();
    const QString pages[] = {toQString(wikiTextEnginePage(syntheticArticle("Alpha"), coloursOf(palette))),
                             toQString(wikiTextEnginePage(syntheticArticle("Beta"), coloursOf(palette)))};
    QTextDocument document;
    int i = 0;
    for (auto _ : state) {
        document.setHtml(pages[i++ % 2]);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["pageBytes"] = static_cast<double>(pages[0].toUtf8().size());
}
BENCHMARK(BM_SetHtmlOfThePageAlone)->Unit(benchmark::kMillisecond);

void BM_ShowArticle(benchmark::State& state) {
    ManualScheduler scheduler;
    StandardOutputLog log;
    ThreadPoolTaskRunner pool(scheduler, log, 2);
    auto wiki = std::make_shared<RecordingWiki>();
    TravellerWikiService::Options options;
    options.baseAddress = kBase;
    const TravellerWikiService service(wiki, options);
    TravellerWikiBrowser browser(pool, service);
    WikiArticleWebView view(kBase);
    view.resize(720, 600);
    view.setImageSource(&pool, service, [](const QByteArray& bytes, const std::string&) { return QImage::fromData(bytes); });
    // As the wiki window does: the article on show goes into the view.
    ScopedConnection showing = browser.changed.connect([&](WikiBrowserChanges changes) {
        if (changes.has(WikiBrowserField::article) && browser.article())
            view.showArticle(browser.article()->html);
    });
    const auto drain = [&] {
        while (view.picturesPending() > 0 || scheduler.pendingCount() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            scheduler.runPosted();
        }
    };

    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        browser.openArticle(i++ % 2 ? "Beta" : "Alpha");
        while (scheduler.pendingCount() == 0)
            std::this_thread::yield();  // the answer is read on a worker
        state.ResumeTiming();
        scheduler.runPosted();  // the main thread: apply the answer and show the page
        state.PauseTiming();
        drain();
        state.ResumeTiming();
    }
    if (wiki->ranOn(std::this_thread::get_id()))
        state.SkipWithError("a request ran on the main thread");
    state.counters["requests"] = wiki->requests();
    state.counters["picturesShown"] = view.picturesShown();
}
BENCHMARK(BM_ShowArticle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
