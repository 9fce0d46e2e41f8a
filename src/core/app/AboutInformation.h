#pragma once
// What the About window says: the version line, the maker's lines, the links that this build
// has addresses for, and the notices with their spans of years.

#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct AboutLink {
    std::string title;
    std::string url;

    friend bool operator==(const AboutLink&, const AboutLink&) = default;
};

// The addresses a build may carry; an empty one hides its link.
struct AboutAddresses {
    std::string documentation;
    std::string developerWebsite;
    std::string supportDiscord;
    std::string communityDiscord;
    std::string refereeCredit;  // inline Markdown naming who made the referee pages; empty: no credit
};

// The addresses and credit this build was configured with.
AboutAddresses buildAboutAddresses();

// "1.4" and "57" -> "1.4.57".
std::string aboutVersionText(std::string_view shortVersion, std::string_view buildVersion);

// "2025-2026"; in the first year "2025-2025".
std::string yearSpan(int firstYear, int currentYear);

// The links above the notices, in order ("Orvandel Documentation", "Developer Website",
// "Support Discord"), leaving out those without an http or https address.
std::vector<AboutLink> aboutMakerLinks(const AboutAddresses& addresses);
// The link below the referee credit ("Traveller RPG Discord"), when it has an address.
std::vector<AboutLink> aboutCommunityLinks(const AboutAddresses& addresses);

// The texts of the window, for the given present year.
struct AboutTexts {
    std::string name;           // "Orvandel"
    std::string makerLine;      // inline Markdown: "Made by **maker** (author)"
    std::string rightsLine;     // "© first-current author"
    std::string licenceNotice;  // the application's own notice
    std::string publisherNotice;
    std::string refereeCredit;  // inline Markdown; empty when the build names nobody
    std::string picturesNotice;
};

// `maker` is the maker's name shown in bold.
AboutTexts aboutTexts(int currentYear, const AboutAddresses& addresses, std::string_view maker);

}  // namespace orv
