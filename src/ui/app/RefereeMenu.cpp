#include "ui/app/RefereeMenu.h"

#include "core/app/RefereeScreen.h"
#include "core/app/WindowCatalog.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/WindowRegistry.h"

#include <QAction>
#include <QMenu>

namespace orv {
namespace {

QString fromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QMenu* createRefereeMenu(WindowRegistry& windows, QWidget* parent) {
    auto* menu = new QMenu(fromStd(kRefereeMenuTitle), parent);
    menu->setObjectName(QStringLiteral("refereeMenu"));
    QAction* heading = menu->addAction(fromStd(kRefereeMenuHeading));
    heading->setEnabled(false);
    for (const RefereePage& page : refereePages()) {
        QAction* item = menu->addAction(plainMenuText(fromStd(page.title)));
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + QChar(page.shortcutKey)));
        // Reachable from the floating windows too, which carry no menu bar.
        item->setShortcutContext(Qt::ApplicationShortcut);
        item->setData(fromStd(page.assetName));
        const RefereeImageReference reference{std::string(page.assetName), std::string(page.title)};
        QObject::connect(item, &QAction::triggered, menu,
                         [&windows, reference] { windows.openWith(windows::refereeImage, reference); });
    }
    return menu;
}

}  // namespace orv
