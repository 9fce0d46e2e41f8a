/*
 * Runs the requests of a whole import in sequence against a local server that serves a fixture
 * sector, and checks the values they are turned into. run() gives one of three outcomes: nothing
 * when cancelled, an error, or a payload; tests check them in that order. The server's log shows
 * which requests a choice led to. Single answers are replaced to see which failures end an import
 * and which it survives.
 */
#include "core/sectors/TravellerMapImportJob.h"

#include "support/LocalHttpServer.h"
#include "support/TravellerMapFixture.h"

#include "core/sectors/TravellerMapClient.h"
#include "core/util/HttpTransport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

using orv::testing::LocalHttpServer;
using orv::testing::TravellerMapFixture;

class TravellerMapImportJobTest : public ::testing::Test {
protected:
    void SetUp() override { TravellerMapFixture::serveAll(server_); }

    // An empty optional means cancelled. Otherwise the result inside holds either the payload or
    // the error of the step that failed, so callers test the optional before they look into it.
    std::optional<ImportResult<ImportPayload>> run(const ImportRequest& request,
                                                   const ImportJobHooks& hooks = {}) {
        const TravellerMapClient client(std::make_shared<CurlHttpTransport>(),
                                        {server_.baseAddress(), std::chrono::milliseconds(5000)});
        return runImportRequests(client, request, hooks);
    }

    // Drops the query for tests that care only which requests were made. A target without "?"
    // stays whole, since substr accepts npos as a length.
    std::vector<std::string> paths() const {
        std::vector<std::string> paths;
        for (const std::string& target : server_.targets())
            paths.push_back(target.substr(0, target.find('?')));
        return paths;
    }

    LocalHttpServer server_;
};

// The flags keep the order of ImportRequest: worlds, routes, labels, borders.
ImportRequest only(bool worlds, bool routes, bool labels, bool borders) {
    return {"Fixture Marches", "", "M1105", worlds, routes, labels, borders};
}

TEST_F(TravellerMapImportJobTest, AWholeImportAsksInOrderAndTurnsTheAnswersIntoValues) {
    std::vector<std::string> progress;
    ImportJobHooks hooks;
    // Called before each request with its number, counted from 1, and the number of requests
    // planned.
    hooks.requestStarting = [&](ImportStep step, std::size_t number, std::size_t count) {
        progress.push_back(progressText(step, number, count));
    };
    // The blank and the line end around the name are trimmed before it goes into a query, as the
    // targets below show.
    const auto outcome = run({" Fixture Marches\n", "B", "M1105", true, true, true, true}, hooks);
    ASSERT_TRUE(outcome && outcome->ok()) << (outcome ? outcome->error().message() : "cancelled");
    const ImportPayload& payload = outcome->value();

    EXPECT_EQ(server_.targets(),
              (std::vector<std::string>{
                  "/api/coordinates?sector=Fixture%20Marches",
                  "/t5ss/allegiances",
                  "/api/sec?sector=Fixture%20Marches&type=TabDelimited&subsector=B&milieu=M1105",
                  "/api/metadata?sector=Fixture%20Marches&milieu=M1105",
              }));
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_EQ(progress[0], "Finding the sector (1 of 4)\u2026");

    EXPECT_EQ(payload.sectorX, -1);
    EXPECT_EQ(payload.sectorY, 0);
    EXPECT_EQ(payload.allegiances.at("Zh"), "Zhodani Consulate");
    ASSERT_EQ(payload.worlds.size(), 6u);  // the row without a hex is dropped
    EXPECT_EQ(payload.worlds[0].coordinates, (GalacticCoordinates{-1, 0, 1, 1}));
    // The world's allegiance is kept in its notes, as the name followed by the code in brackets.
    EXPECT_EQ(payload.worlds[0].hexData.notes, "Allegiance: Third Imperium, Domain of Deneb (ImDd)");
    ASSERT_EQ(payload.routes.size(), 3u);
    // The sector imported is (-1, 0), but this route ends in (0, 0): a route may cross into a
    // neighbouring sector.
    EXPECT_EQ(payload.routes[2].end, (GalacticCoordinates{0, 0, 1, 40}));
    ASSERT_EQ(payload.regions.size(), 2u);
    EXPECT_EQ(payload.regions[1].name, "Aslan Hierate");

    // Free labels, then subsector names, then the sector's own name.
    ASSERT_EQ(payload.labels.size(), 4u);
    EXPECT_EQ(payload.labels[0].text, "Great Rift");
    EXPECT_EQ(payload.labels[1].category, "Subsector Name");
    const StarmapLabel& sectorLabel = payload.labels[3];
    EXPECT_EQ(sectorLabel.text, "Fixture Marches");
    EXPECT_EQ(sectorLabel.category, "Sector Name");
    EXPECT_EQ(sectorLabel.size, 36);
    EXPECT_EQ(sectorLabel.color, FactionColor::grey);
    EXPECT_EQ(sectorLabel.position, (GalacticCoordinates{-1, 0, 16, 1}));
    EXPECT_EQ(payload.sector, (SectorInfo{-1, 0, "Fixture Marches", "Fixm"}));
}

// Labels come from the metadata alone, so nothing else is asked for after the position, and a
// metadata failure has to end the import.
TEST_F(TravellerMapImportJobTest, OnlyLabelsAskForNoAllegiancesOrWorldsAndReportTheMetadataFailure) {
    const auto whole = run(only(false, false, true, false));
    ASSERT_TRUE(whole && whole->ok());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/api/coordinates", "/api/metadata"}));
    EXPECT_TRUE(whole->value().worlds.empty());
    EXPECT_EQ(whole->value().labels.size(), 4u);
    EXPECT_TRUE(whole->value().regions.empty());

    server_.serve("/api/metadata", {500, "oops"});
    const auto failed = run(only(false, false, true, false));
    ASSERT_TRUE(failed && !failed->ok());
    EXPECT_EQ(failed->error(), ImportError::httpStatus(500));
}

TEST_F(TravellerMapImportJobTest, OnlyWorldsStillAskForTheMetadataButDoNotNeedIt) {
    // An array is unreadable as metadata. With only worlds wanted that is no error; the payload
    // merely lacks its sector entry.
    server_.serve("/api/metadata", {200, "[]"});
    const auto outcome = run(only(true, false, false, false));
    ASSERT_TRUE(outcome && outcome->ok());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/api/coordinates", "/t5ss/allegiances", "/api/sec",
                                                 "/api/metadata"}));
    EXPECT_EQ(outcome->value().worlds.size(), 6u);
    EXPECT_EQ(outcome->value().sector, std::nullopt);
    EXPECT_TRUE(outcome->value().labels.empty());

    // Readable metadata without a name does yield a sector, named as typed and without an
    // abbreviation. The contrast with the case above is between no metadata and empty metadata.
    server_.serve("/api/metadata", {200, "{}"});
    const auto named = run(only(true, false, false, false));
    ASSERT_TRUE(named && named->ok());
    EXPECT_EQ(named->value().sector, (SectorInfo{-1, 0, "Fixture Marches", ""}));
}

// An empty name entry counts as no name. The typed name, trimmed, then serves both the sector
// entry and the single label made from it.
TEST_F(TravellerMapImportJobTest, WithoutANameInTheMetadataTheTypedNameNamesTheSector) {
    server_.serve("/api/metadata", {200, R"({"Names": [{"Text": ""}], "Abbreviation": "Fx"})"});
    const auto outcome = run({"  Fixture Marches ", "", "", false, false, true, false});
    ASSERT_TRUE(outcome && outcome->ok());
    EXPECT_EQ(outcome->value().sector, (SectorInfo{-1, 0, "Fixture Marches", "Fx"}));
    ASSERT_EQ(outcome->value().labels.size(), 1u);
    EXPECT_EQ(outcome->value().labels[0].text, "Fixture Marches");
}

TEST_F(TravellerMapImportJobTest, AFailedStepEndsTheImport) {
    struct Case {
        const char* name;
        const char* path;
        LocalHttpServer::Answer answer;
        ImportError error;
    };
    const Case cases[] = {
        {"unknown sector", "/api/coordinates", {404, ""}, ImportError::sectorNotFound("Fixture Marches")},
        {"rows refused", "/api/sec", {502, ""}, ImportError::httpStatus(502)},
        {"metadata unreadable", "/api/metadata", {200, "nonsense"}, ImportError::badResponse()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores every answer first, so that the failure of the previous case doesn't end this
        // one early.
        TravellerMapFixture::serveAll(server_);
        server_.serve(c.path, c.answer);
        const auto outcome = run(only(true, true, true, true));
        ASSERT_TRUE(outcome && !outcome->ok());
        EXPECT_EQ(outcome->error(), c.error);
    }

    // Rows without a usable world are no failure, and a failed allegiance list only loses names.
    TravellerMapFixture::serveAll(server_);
    // The only row has a hex and a name but no UWP, which is not enough for a world.
    server_.serve("/api/sec", {200, "Hex\tName\n0101\tNo UWP\n", "text/plain"});
    server_.serve("/t5ss/allegiances", {500, ""});
    const auto empty = run(only(true, true, true, true));
    ASSERT_TRUE(empty && empty->ok());
    EXPECT_TRUE(empty->value().worlds.empty());
    EXPECT_TRUE(empty->value().allegiances.empty());
    // With the downloaded names gone, the region still gets its full name.
    EXPECT_EQ(empty->value().regions[1].name, "Aslan Hierate");  // from the built-in table

    // Emptying the log first makes the last check meaningful: a name of nothing but blanks and
    // line ends must fail before any request goes out.
    server_.clearLog();
    const auto unnamed = run({" \n", "", "", true, true, true, true});
    ASSERT_TRUE(unnamed && !unnamed->ok());
    EXPECT_EQ(unnamed->error(), ImportError::emptySectorName());
    EXPECT_TRUE(server_.targets().empty());
}

// Cancelling is cooperative: a request already announced is still carried out, and the next one is
// not begun. So the allegiances are asked for, but not the worlds, and the outcome is empty rather
// than an error.
TEST_F(TravellerMapImportJobTest, CancelStopsAfterTheRequestUnderWay) {
    bool cancel = false;
    ImportJobHooks hooks;
    hooks.requestStarting = [&](ImportStep step, std::size_t, std::size_t) {
        if (step == ImportStep::allegiances)
            cancel = true;  // pressed while the second request runs
    };
    hooks.cancelled = [&] { return cancel; };
    EXPECT_EQ(run(only(true, true, true, true), hooks), std::nullopt);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/api/coordinates", "/t5ss/allegiances"}));
}

}  // namespace
}  // namespace orv::TravellerMapImporter
