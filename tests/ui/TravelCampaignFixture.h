#pragma once
// The application for the travel calculators' windows: campaign "TRAV" on disk and selected,
// dated day 1 of 1105 at a given hour, and the date as its list file says.

#include "support/AppTestBase.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"

#include <gtest/gtest.h>

#include <string>

namespace orv::testing {

struct TravelCampaignFixture : AppTestBase {
    using AppTestBase::AppTestBase;

    void startWithCampaign(int hour) {
        Campaign campaign;
        campaign.code = "TRAV";
        campaign.name = "Travels";
        campaign.date.day = 1;
        campaign.date.year = 1105;
        campaign.date.hour = hour;
        {
            Gamemastering written(Uuid::random(), {campaign}, AppPaths{{}, root / "data"}, log);
            written.setSelectedCampaignCode("TRAV");
            ASSERT_TRUE(written.saveCampaigns().ok());
        }
        ASSERT_NO_FATAL_FAILURE(startApp());
        settle();  // the campaigns are read on a worker
        ASSERT_TRUE(campaigns().loaded());
        campaigns().setSelectedCampaignCode("TRAV");  // whatever the start made of the universe
    }
    VelmariUniverse& universe() { return *app->manager().current(); }
    Gamemastering& campaigns() { return app->gamemastering(); }
    // The selected campaign's date as the list file says, once the writes are done.
    std::string dateOnDisk() {
        settle();
        CapturedLog readLog;
        Gamemastering reread(Uuid::random(), {}, AppPaths{{}, root / "data"}, readLog);
        return reread.campaigns().empty() ? "none" : timestampString(reread.campaigns()[0].date);
    }
};

}  // namespace orv::testing
