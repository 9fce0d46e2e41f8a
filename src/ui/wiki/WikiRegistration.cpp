#include "ui/wiki/WikiRegistration.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/ImageLoader.h"
#include "ui/wiki/TravellerWikiWindow.h"

namespace orv {

namespace {

// An article's picture is drawn no wider than the window can be on a large screen.
constexpr int kWidestPicture = 1600;

}  // namespace

void registerWiki(AppRegistry& registry) {
    AppContext& context = registry.context();
    registry.addWindow(windows::travellerWiki, [&context]() -> QWidget* {
        if (!context.wiki)
            return nullptr;
        WikiArticleWebView::ImageDecoder decode;
        if (ImageLoader* images = context.images) {
            decode = [images](const QByteArray& bytes, const std::string& address) {
                return images->decode(bytes, address, QSize(kWidestPicture, kWidestPicture)).image;
            };
        }
        return new TravellerWikiWindow(context, std::move(decode));
    });
}

}  // namespace orv
