/*
 * Builds what the About window shows from two inputs, the addresses compiled into the build and
 * the present year given by the caller. buildAboutAddresses() gathers the addresses, the two link
 * functions turn those that pass isWebAddress() into titled links, and aboutTexts() writes the
 * notices. Nothing is kept between calls, so the same arguments give the same result.
 */
#include "core/app/AboutInformation.h"

#include "core/app/LinkPolicy.h"

namespace orv {
namespace {

constexpr int kFirstYear = 2026;       // the year Orvandel was begun
constexpr int kGameFirstYear = 1977;   // the year the Traveller game was first published
constexpr std::string_view kAuthor = "Orvandel contributors";

// The one gate to the link lists: an address that isWebAddress() refuses adds nothing, so a list
// can come back shorter or empty but holds no link without a usable address.
void addIfWeb(std::vector<AboutLink>& links, std::string_view title, const std::string& url) {
    if (isWebAddress(url)) links.push_back({std::string(title), url});
}

}  // namespace

// Each macro is tested on its own, so a build may define any subset; a field whose macro is absent
// keeps its empty string.
AboutAddresses buildAboutAddresses() {
    AboutAddresses a;
#ifdef ORV_DOCUMENTATION_URL
    a.documentation = ORV_DOCUMENTATION_URL;
#endif
#ifdef ORV_DEVELOPER_URL
    a.developerWebsite = ORV_DEVELOPER_URL;
#endif
#ifdef ORV_SUPPORT_DISCORD_URL
    a.supportDiscord = ORV_SUPPORT_DISCORD_URL;
#endif
#ifdef ORV_COMMUNITY_DISCORD_URL
    a.communityDiscord = ORV_COMMUNITY_DISCORD_URL;
#endif
#ifdef ORV_REFEREE_CREDIT
    a.refereeCredit = ORV_REFEREE_CREDIT;
#endif
    return a;
}

std::string aboutVersionText(std::string_view shortVersion, std::string_view buildVersion) {
    return std::string(shortVersion) + "." + std::string(buildVersion);
}

// Joins the years as given without comparing them, so the caller must pass a current year that is
// not before the first.
std::string yearSpan(int firstYear, int currentYear) {
    return std::to_string(firstYear) + "-" + std::to_string(currentYear);
}

std::vector<AboutLink> aboutMakerLinks(const AboutAddresses& addresses) {
    std::vector<AboutLink> links;
    addIfWeb(links, "Orvandel Documentation", addresses.documentation);
    addIfWeb(links, "Developer Website", addresses.developerWebsite);
    addIfWeb(links, "Support Discord", addresses.supportDiscord);
    return links;
}

std::vector<AboutLink> aboutCommunityLinks(const AboutAddresses& addresses) {
    std::vector<AboutLink> links;
    addIfWeb(links, "Traveller RPG Discord", addresses.communityDiscord);
    return links;
}

// With currentYear 2027 the application's own lines read 2026-2027 while the publisher's notice
// reads 1977-2027, as each span has its own first year.
AboutTexts aboutTexts(int currentYear, const AboutAddresses& addresses, std::string_view maker) {
    AboutTexts t;
    t.name = "Orvandel";
    // The asterisks are Markdown for bold, so a maker's name holding Markdown signs would change
    // how the line is shown.
    t.makerLine = "Made by **" + std::string(maker) + "** (" + std::string(kAuthor) + ")";
    t.rightsLine = "© " + yearSpan(kFirstYear, currentYear) + " " + std::string(kAuthor);
    t.licenceNotice = "Orvandel is an unofficial fan work for referees. Copyright © " +
                      yearSpan(kFirstYear, currentYear) + " the " + std::string(kAuthor) + ".";
    t.publisherNotice =
        "The Traveller Map importer uses the public interface of the Traveller Map service. "
        "The Traveller game in all forms is owned by Far Future Enterprises. Copyright © " +
        yearSpan(kGameFirstYear, currentYear) +
        " Far Future Enterprises. Traveller is a registered trademark of Far Future Enterprises. "
        "Far Future permits web sites and fanzines for this game, provided it contains this notice, that "
        "Far Future is notified, and subject to a withdrawal of permission on 90 days notice. "
        "Content imported from the Traveller Map service is for personal, non-commercial use only.";
    // Copied as it stands, without the web address test, because it is Markdown text and not a
    // bare address.
    t.refereeCredit = addresses.refereeCredit;
    t.picturesNotice =
        "The referee screen's pages are not included with Orvandel: place your own pictures of them "
        "in the \"RefereeScreen\" folder of Orvandel's data folder.";
    return t;
}

}  // namespace orv
