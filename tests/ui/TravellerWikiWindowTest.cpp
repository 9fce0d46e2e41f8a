// The Traveller Wiki window in the running application, against a wiki on a local server:
// searching, the hits, articles and their links, back and forward, failures, a look-up from the
// star map's card, and the whole window walked by keyboard.

#include "core/app/WindowCatalog.h"
#include "core/map/scene/StarMapSession.h"
#include "core/universe/UniverseManager.h"
#include "core/wiki/TravellerWikiBrowser.h"
#include "support/AppTestBase.h"
#include "support/FakeWiki.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ControlView.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WindowRegistry.h"
#include "ui/map/StarMapCanvas.h"
#include "ui/map/StarMapOverlays.h"
#include "ui/map/StarMapView.h"
#include "ui/map/SystemOverlayCard.h"
#include "ui/sectors/BusySpinner.h"
#include "ui/wiki/TravellerWikiWindow.h"
#include "ui/wiki/WikiArticleWebView.h"
#include "ui/wiki/WikiResultsList.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <string>
#include <vector>

namespace orv {
namespace {

// Encodes a real PNG in memory, so the fake wiki can serve a picture that the application's image
// loader decodes. The string carries its own length, so zero bytes inside the data survive.
std::string pngOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Runs the application against a FakeWiki whose pages and hits are laid down in the constructor,
// before SetUp() starts the application. Tests add their own pages or failures before making the
// request that needs them.
struct WikiUi : testing::AppTestBase {
    WikiUi() : AppTestBase("orv-ui-wiki") {
        // Set before the application starts, so it comes up pointing at the local server. The
        // slash at the end is deliberate input: the address for the browser, checked later, must
        // still have a single slash before the title.
        settings.setString(kWikiBaseAddressSettingKey, wiki.server().baseAddress() + "/");
        wiki.hits("Regina", {"Regina Subsector", "Regina (world)"});
        // One article with three kinds of link: a wiki path with a fragment, an outside address
        // and a script address. The picture lets a test check image loading.
        wiki.page("Regina (world)",
                  "<p><b>Regina</b> lies in the <a href=\"/Spinward_Marches#Worlds\">Spinward Marches</a>, "
                  "see <a href=\"https://travellermap.com/go/Regina\">the map</a> or "
                  "<a href=\"javascript:alert(1)\">this</a>.</p>"
                  "<h2 id=\"History\">History</h2><p>Long ago. <img src=\"/images/regina.png\"></p>");
        wiki.server().serve("/images/regina.png", {200, pngOf(30, 20), "image/png"});
        wiki.page("Regina Subsector", "<p>Subsector C.</p>");
        // The filler makes the article long, because a scroll position of 0 says something only
        // when the article does not fit in the view.
        wiki.page("Spinward Marches", "<p>A sector.</p>" + std::string(3000, 'x'));
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startApp());
        // Records addresses instead of opening a browser. It can be replaced only after
        // startApp(), when the context exists.
        app->context().openAddress = [this](const std::string& address) { opened.push_back(address); };
    }
    // Looks the window up afresh on each call and gives null while it is closed, so use this
    // instead of a kept pointer once a window may have been closed.
    TravellerWikiWindow* window() const {
        QWidget* frame = app->windows().window(windows::travellerWiki);
        return frame ? frame->findChild<TravellerWikiWindow*>() : nullptr;
    }
    TravellerWikiBrowser& browser() { return *app->context().wiki; }
    // Clicks the link whose text is `text` in the article on show.
    void clickLink(const QString& text) {
        WikiArticleWebView* view = window()->articleView();
        ASSERT_NE(view, nullptr);
        // Takes the first occurrence of the text in the article, and does not scroll to it, so the
        // link must come first and be in view. The assertions leave this helper, not the calling
        // test.
        const QTextCursor found = view->document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor inside(view->document());
        // One character into the link, so that the point lies within the link's text and not on
        // the border with the text before it.
        inside.setPosition(found.selectionStart() + 1);
        const QPoint point = view->cursorRect(inside).center();
        // cursorRect() is in viewport coordinates, and the viewport is the widget that receives
        // the mouse.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    }
    QString articleText() const {
        WikiArticleWebView* view = window()->articleView();
        // Gives an empty string when no article is shown, so a text check fails instead of
        // crashing.
        return view ? view->document()->toPlainText() : QString();
    }

    testing::FakeWiki wiki;
    std::vector<std::string> opened;
};

TEST_F(WikiUi, SearchReadFollowLinksAndStepBackAndForth) {
    main->activateWindow();
    // A keyboard shortcut is matched against the active window, so the main window has to be
    // active before the keys are sent.
    QApplication::setActiveWindow(main);
    QTest::keySequence(main, QKeySequence(QStringLiteral("Ctrl+Shift+W")));
    TravellerWikiWindow* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->window()->windowTitle(), "Traveller Wiki");

    // A fresh window: the placeholder, no arrows, no progress, no "Open in Browser".
    EXPECT_EQ(w->content(), w->emptyView());
    EXPECT_EQ(w->emptyView()->description(),
              "Look up systems, worlds, ships, and rules from 127.0.0.1.");
    EXPECT_FALSE(w->backButton()->isEnabled());
    EXPECT_FALSE(w->forwardButton()->isEnabled());
    // isVisibleTo() asks whether the widget would show if the window did, so the answer does not
    // depend on the window being on the screen.
    EXPECT_FALSE(w->progress()->isVisibleTo(w));
    EXPECT_FALSE(w->openInBrowserButton()->isVisibleTo(w));

    QTest::keyClicks(w->searchField(), "Regina");
    EXPECT_EQ(browser().searchText(), "Regina");
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    // The request is still pending here; its answer is handled during settle(), after which the
    // progress must be gone.
    EXPECT_TRUE(w->progress()->isVisibleTo(w));
    settle();
    EXPECT_FALSE(w->progress()->isVisibleTo(w));
    ASSERT_EQ(w->content(), w->resultsList());
    ASSERT_EQ(w->resultsList()->rows().size(), 2u);
    EXPECT_EQ(w->resultsList()->rows()[1]->accessibleName(), "Regina (world)");

    QTest::mouseClick(w->resultsList()->rows()[1], Qt::LeftButton);
    settle();
    ASSERT_NE(w->articleView(), nullptr);
    EXPECT_EQ(w->content(), w->articleView());
    EXPECT_TRUE(articleText().contains("Regina lies in the Spinward Marches"));
    EXPECT_EQ(w->articleView()->picturesShown(), 1);  // read by the application's image loader
    EXPECT_TRUE(w->openInBrowserButton()->isVisibleTo(w));
    w->openInBrowserButton()->click();
    // The title's space becomes an underscore in the address.
    EXPECT_EQ(opened, (std::vector<std::string>{wiki.server().baseAddress() + "/Regina_(world)"}));

    // Outside links go to the browser; a script address goes nowhere; the view stays put.
    opened.clear();
    // Kept to show that the two clicks below neither replace the article view nor start a load.
    WikiArticleWebView* first = w->articleView();
    clickLink("the map");
    clickLink("this");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://travellermap.com/go/Regina"}));
    EXPECT_EQ(w->articleView(), first);
    EXPECT_FALSE(browser().isLoading());

    // A wiki link opens its article in the window.
    clickLink("Spinward Marches");
    EXPECT_TRUE(browser().isLoading());
    settle();
    EXPECT_TRUE(articleText().contains("A sector."));
    // The link was "/Spinward_Marches#Worlds", yet the history holds the plain title: the fragment
    // is dropped and the underscore is a space again.
    EXPECT_EQ(browser().history(), (std::vector<std::string>{"Regina (world)", "Spinward Marches"}));
    EXPECT_TRUE(w->backButton()->isEnabled());

    w->backButton()->click();
    settle();
    EXPECT_TRUE(articleText().contains("Regina lies"));
    // Going back keeps the later entry, which is why forward becomes available; back is disabled
    // at the first entry.
    EXPECT_TRUE(w->forwardButton()->isEnabled());
    EXPECT_FALSE(w->backButton()->isEnabled());
    w->forwardButton()->click();
    settle();
    EXPECT_TRUE(articleText().contains("A sector."));
    EXPECT_FALSE(w->forwardButton()->isEnabled());

    // Closing the window keeps the browser's state; opening it again shows it as it was.
    w->window()->close();
    // The closed window is removed by a deferred deletion, which is delivered here explicitly.
    // From this point `w` and `first` dangle, so the lines below call window() again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window(), nullptr);
    app->windows().open(windows::travellerWiki);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->searchField()->text(), "Regina");
    // Read without settle(): the article comes from the state the browser kept, with no request to
    // wait for.
    EXPECT_TRUE(articleText().contains("A sector."));
}

TEST_F(WikiUi, AnAnchorOfThePageScrollsAndAnUnchangedArticleLoadsNothing) {
    wiki.page("Long", "<p><a href=\"#History\">History</a></p>" +
                          [] {
                              std::string lines;
                              // 200 paragraphs push the heading well below the first view, so that
                              // reaching it needs a scroll.
                              for (int i = 0; i < 200; ++i) lines += "<p>line</p>";
                              return lines;
                          }() +
                          "<h2 id=\"History\">History</h2><p>The <a href=\"/Long_too\">end</a>.</p>");
    wiki.page("Long too", "<p>Top.</p>" + std::string(2000, 'x'));
    app->windows().open(windows::travellerWiki);
    window()->window()->resize(720, 760);
    browser().openArticle("Long");
    settle();
    WikiArticleWebView* view = window()->articleView();
    ASSERT_NE(view, nullptr);
    // Lets pending layout and scrolling events run, so the position read next is the final one.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    // The first "History" in the text is the link at the top, not the heading it leads to.
    clickLink("History");
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(browser().isLoading());
    // Still the first load: jumping to an anchor moves the view without setting the page again.
    EXPECT_EQ(view->pagesLoaded(), 1);

    // The same article again keeps the page where it is scrolled.
    const int scrolled = view->verticalScrollBar()->value();
    // Asks for the article already on show. The answer is the same, so the view, its load count
    // and its position must all be left alone.
    browser().loadArticle("Long");
    settle();
    EXPECT_EQ(window()->articleView(), view);
    EXPECT_EQ(view->pagesLoaded(), 1);
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);

    // The next article opens at its top.
    clickLink("end");
    settle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->document()->toPlainText().startsWith("Top."));
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

TEST_F(WikiUi, FailuresShowTheirMessageUntilTheNextRequest) {
    app->windows().open(windows::travellerWiki);
    TravellerWikiWindow* w = window();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w->searchField(), Qt::Key_Return);  // nothing typed
    settle();
    EXPECT_EQ(w->content(), w->errorView());
    EXPECT_EQ(w->errorView()->title(), "Couldn't Load Article");
    EXPECT_EQ(w->errorView()->description(), "Enter a search term.");

    // A search without hits shows the placeholder again.
    QTest::keyClicks(w->searchField(), "Nothing");
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    settle();
    EXPECT_EQ(w->content(), w->emptyView());

    // An error from a later request hides the article; "Open in Browser" stays while it is held.
    browser().openArticle("Regina (world)");
    settle();
    wiki.fail("Regina Subsector", 502);
    browser().openArticle("Regina Subsector");
    settle();
    EXPECT_EQ(w->content(), w->errorView());
    EXPECT_EQ(w->errorView()->description(),
              "The Traveller Wiki returned an error (HTTP 502). Please try again.");
    // The article view gives way to the error, while the browser still holds the article loaded
    // before; that is what keeps the button visible.
    EXPECT_EQ(w->articleView(), nullptr);
    EXPECT_TRUE(w->openInBrowserButton()->isVisibleTo(w));
    EXPECT_TRUE(w->searchField()->isEnabled());

    // A wiki's message is shown as plain text.
    browser().openArticle("<b>Nowhere</b>");
    settle();
    // The tags must come through as typed; taken as markup they would vanish from the message.
    EXPECT_EQ(w->errorView()->description(), "No Traveller Wiki articles found for \u201C<b>Nowhere</b>\u201D.");
}

// Builds a hex at the given global position with one star and one main world, each object having a
// fresh id. System and world share the name that the wiki knows, so a look-up from the card finds
// hits.
HexData reginaAt(std::int64_t c, std::int64_t w) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = HexLayout::coordinatesFromGlobal(c, w);
    h.starSystem.id = Uuid::random();
    h.starSystem.name = "Regina";
    h.starSystem.velmaris = true;
    h.starSystem.surveyed = true;
    Star star;
    star.id = Uuid::random();
    WorldData world;
    world.id = Uuid::random();
    world.name = "Regina";
    world.mainWorld = true;
    star.worlds = {world};
    h.starSystem.stars = {star};
    return h;
}

TEST_F(WikiUi, TheStarMapsCardLooksItsSystemUp) {
    app->manager().current()->setData({reginaAt(0, 0)});
    main->resize(1200, 800);
    main->controlView()->model().select(Destination::of(Destination::Kind::starmap));
    auto* map = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
    ASSERT_NE(map, nullptr);
    // The canvas has its real size only once the window is exposed, and the position of the click
    // is worked out from that size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // An empty function replaces the selection sound, so the click below plays nothing.
    map->overlays()->selectionSound = [] {};
    StarMapCanvas* canvas = map->canvas();
    // Must come before the transform is read: the click lands on the hex only if the session
    // computes with the size of the canvas being clicked.
    map->session().setViewSize(canvas->width(), canvas->height());
    // Takes the centre of the hex from map to view coordinates. Global 0, 0 is where the test
    // placed its system.
    const MapPoint p = toView(map->session().effectiveTransform(), mapCenterOfGlobal(0, 0));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
    ASSERT_NE(map->overlays()->card(), nullptr);

    map->overlays()->card()->wikiButton()->click();
    TravellerWikiWindow* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->searchField()->text(), "Regina");
    EXPECT_TRUE(w->progress()->isVisibleTo(w));
    settle();
    ASSERT_NE(w->articleView(), nullptr);
    EXPECT_TRUE(articleText().contains("Regina lies"));
    // The same search lists two hits with "Regina Subsector" first, yet the look-up from the card
    // opens the world's article directly, as the one entry in the history.
    EXPECT_EQ(browser().history(), std::vector<std::string>{"Regina (world)"});
}

TEST_F(WikiUi, TheKeyboardAloneSearchesReadsAndGoesBack) {
    app->windows().open(windows::travellerWiki);
    TravellerWikiWindow* w = window();
    ASSERT_NE(w, nullptr);
    QWidget* frame = w->window();
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    // Focus checks need an active window, so the test stops here if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    EXPECT_TRUE(w->searchField()->hasFocus());

    QTest::keyClicks(QApplication::focusWidget(), "Regina");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    ASSERT_EQ(w->content(), w->resultsList());
    // Tab leaves the field for the hits (the arrows are disabled, nothing to open outside yet).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->resultsList()->rows()[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->resultsList()->rows()[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(150);  // Return presses the button as a click would, pressed for a moment
    settle();
    ASSERT_NE(w->articleView(), nullptr);
    EXPECT_TRUE(articleText().contains("Regina lies"));
    EXPECT_EQ(QApplication::focusWidget(), w->articleView());  // the focus follows into the article

    // Tab walks the article's links; Return follows one.
    QTest::keyClick(w->articleView(), Qt::Key_Tab);
    // Tab selects the text of the link it reaches, so the selection tells which link Return will
    // follow.
    EXPECT_EQ(w->articleView()->textCursor().selectedText(), "Spinward Marches");
    QTest::keyClick(w->articleView(), Qt::Key_Return);
    settle();
    // Handles events still pending after the load, so a late change of the scroll position would
    // be seen by the check below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(articleText().contains("A sector."));
    EXPECT_EQ(w->articleView()->verticalScrollBar()->value(), 0);  // at its top, not at the link's place

    // From the field Shift+Tab reaches the back button (forward is disabled: passed over).
    w->searchField()->setFocus();
    QTest::keyClick(w->searchField(), Qt::Key_Backtab);
    // Going backwards the order is field, forward, back, and a disabled button takes no focus.
    EXPECT_EQ(QApplication::focusWidget(), w->backButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::qWait(150);
    settle();
    EXPECT_TRUE(articleText().contains("Regina lies"));
}

}  // namespace
}  // namespace orv
