#pragma once
// The application's version texts, written by the build.

#include <string>

namespace orv {

struct AppInformation {
    static std::string shortVersion();  // the marketing version, e.g. "1.4"
    static std::string buildVersion();  // the build number, e.g. "57"
    // The version as the user sees it, in About, the sidebar footer and the update check: the
    // version, a point, the build ("1.4.57").
    static std::string versionText();
    // The text after "Version" in the sidebar footer: a space and versionText().
    static std::string versionLineText();
    // The maker's name shown in the credit line and the About window.
    static std::string makerName();
    // Address of the maker's help page opened by "Orvandel Help" (a build setting; may be empty).
    static std::string helpAddress();
};

}  // namespace orv
