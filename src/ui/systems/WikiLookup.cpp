#include "ui/systems/WikiLookup.h"

#include "core/app/WindowCatalog.h"
#include "core/wiki/TravellerWikiBrowser.h"
#include "ui/app/AppContext.h"
#include "ui/app/WindowRegistry.h"

namespace orv {

void lookUpInWiki(AppContext& context, const std::string& name) {
    // The search itself (opening the best match for `name`) starts here once the browser offers it.
    if (context.wiki)
        context.wiki->setSearchText(name);
    if (context.windows)
        context.windows->open(windows::travellerWiki);
}

}  // namespace orv
