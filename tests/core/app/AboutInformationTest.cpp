/*
 * Checks the about texts for a given year and the link lists built from a set of addresses. The
 * link test fills one address set step by step, so each stage shows which links appear and in what
 * order.
 */
#include "core/app/AboutInformation.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(AboutInformation, VersionAndYearSpans) {
    EXPECT_EQ("1.4.57", aboutVersionText("1.4", "57"));
    EXPECT_EQ("2026-2026", yearSpan(2026, 2026));
    EXPECT_EQ("2026-2031", yearSpan(2026, 2031));

    // Every span ends at the present year.
    const AboutTexts t = aboutTexts(2031, {}, "the makers");
    // The dash before and the space after pin 2031 as the end of a span, not just a year somewhere
    // in the line.
    EXPECT_NE(std::string::npos, t.rightsLine.find("-2031 "));
    EXPECT_NE(std::string::npos, t.licenceNotice.find("-2031 "));
    EXPECT_NE(std::string::npos, t.publisherNotice.find("1977-2031"));
    EXPECT_NE(std::string::npos, t.makerLine.find("**the makers**"));
    EXPECT_TRUE(t.refereeCredit.empty());
}

TEST(AboutInformation, LinksWithoutAnAddressAreLeftOut) {
    EXPECT_TRUE(aboutMakerLinks({}).empty());
    EXPECT_TRUE(aboutCommunityLinks({}).empty());

    AboutAddresses a;
    a.documentation = "https://docs.example.org";
    a.supportDiscord = "javascript:alert(1)";  // never offered
    a.communityDiscord = "https://chat.example.org/invite";
    const std::vector<AboutLink> maker = {{"Orvandel Documentation", "https://docs.example.org"}};
    EXPECT_EQ(maker, aboutMakerLinks(a));
    const std::vector<AboutLink> community = {{"Traveller RPG Discord", "https://chat.example.org/invite"}};
    EXPECT_EQ(community, aboutCommunityLinks(a));

    // The refused support address is now replaced by a web address, so the list grows from one
    // link to three: documentation, website, support.
    a.developerWebsite = "https://example.org";
    a.supportDiscord = "https://chat.example.org/support";
    ASSERT_EQ(3u, aboutMakerLinks(a).size());
    EXPECT_EQ("Developer Website", aboutMakerLinks(a)[1].title);
    EXPECT_EQ("Support Discord", aboutMakerLinks(a)[2].title);
}

}  // namespace
}  // namespace orv
