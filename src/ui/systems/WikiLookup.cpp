/*
 * Hands the name to the shared browser first and then opens the wiki window; either step is
 * skipped when the context lacks its object.
 */
#include "ui/systems/WikiLookup.h"

#include "core/app/WindowCatalog.h"
#include "core/wiki/TermLookUp.h"
#include "ui/app/AppContext.h"
#include "ui/app/WindowRegistry.h"

namespace orv {

void lookUpInWiki(const AppContext& context, const std::string& name) {
    if (context.wiki)
        orv::lookUpInWiki(*context.wiki, name);
    if (context.windows)
        context.windows->open(windows::travellerWiki);
}

}  // namespace orv
