#pragma once
// The application's version texts, written by the build.

#include <string>

namespace orv {

struct AppInformation {
    static std::string shortVersion();  // the marketing version, e.g. "1.4"
    static std::string buildVersion();  // the build number, e.g. "57"
    // The text after "Version" in the sidebar footer: a space, the version, a point, the build.
    static std::string versionLineText();
    // The maker's name shown in the credit line and the About window.
    static std::string makerName();
    // Address of the maker's help page opened by "Orvandel Help" (a build setting; may be empty).
    static std::string helpAddress();
};

}  // namespace orv
