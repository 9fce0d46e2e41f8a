/*
 * Hands out the version, maker and help address fixed when the program was built; versionText()
 * joins both version parts through aboutVersionText(), so each place shows the same form.
 */
#include "core/app/AppInformation.h"

#include "core/app/AboutInformation.h"

namespace orv {

std::string AppInformation::shortVersion() { return ORV_VERSION; }
std::string AppInformation::buildVersion() { return ORV_BUILD_NUMBER; }
std::string AppInformation::versionText() { return aboutVersionText(shortVersion(), buildVersion()); }
std::string AppInformation::versionLineText() { return " " + versionText(); }
std::string AppInformation::makerName() { return "the Orvandel developers"; }
std::string AppInformation::helpAddress() { return ORV_HELP_URL; }

}  // namespace orv
