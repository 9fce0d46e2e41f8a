/*
 * Turns the list from refereePages into menu actions. Each action's handler carries its own copy
 * of the page's reference, so triggering it needs only the window registry, which must outlive the
 * menu.
 */
#include "ui/app/RefereeMenu.h"

#include "core/app/RefereeScreen.h"
#include "core/app/WindowCatalog.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/WindowRegistry.h"

#include <QAction>
#include <QMenu>

namespace orv {

QMenu* createRefereeMenu(WindowRegistry& windows, QWidget* parent) {
    auto* menu = new QMenu(toQString(kRefereeMenuTitle), parent);
    menu->setObjectName(QStringLiteral("refereeMenu"));
    QAction* heading = menu->addAction(toQString(kRefereeMenuHeading));
    // Disabled, so it can be read but not chosen.
    heading->setEnabled(false);
    for (const RefereePage& page : refereePages()) {
        QAction* item = menu->addAction(plainMenuText(toQString(page.title)));
        // A shortcutKey of '1' would give Ctrl+1; on macOS Qt takes "Ctrl" as the Command key.
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + QChar(page.shortcutKey)));
        // Reachable from the floating windows too, which carry no menu bar.
        item->setShortcutContext(Qt::ApplicationShortcut);
        item->setData(toQString(page.assetName));
        const RefereeImageReference reference{std::string(page.assetName), std::string(page.title)};
        QObject::connect(item, &QAction::triggered, menu,
                         [&windows, reference] { windows.openWith(windows::refereeImage, reference); });
    }
    return menu;
}

}  // namespace orv
