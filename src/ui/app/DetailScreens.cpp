/*
 * Turns a destination into a widget by looking up its kind among the registered factories. Every
 * path of build() returns a new widget, a placeholder if need be, so callers get no null.
 */
#include "ui/app/DetailScreens.h"

#include "core/app/Sidebar.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtText.h"

#include <QObject>

namespace orv {

QString DetailScreens::toolName(const Destination& destination) {
    using K = Destination::Kind;
    switch (destination.kind) {
        case K::faction: return QObject::tr("Faction Editor");
        case K::newFaction: return QObject::tr("New Faction");
        case K::factionLists: return QObject::tr("Factions Lists");
        case K::rutters: return QObject::tr("Rutters");
        case K::trade: return QObject::tr("Trade");
        default: break;
    }
    // Other kinds borrow the label of their sidebar row; a kind found in no row falls back to
    // toString().
    for (const auto& row : toolRows(true))
        if (row.destination.kind == destination.kind) return QString::fromStdString(row.label);
    return toQString(toString(destination.kind));
}

QWidget* DetailScreens::build(const std::optional<Destination>& destination) const {
    if (!destination)
        return new ContentUnavailableView(QObject::tr("Nothing Selected"), "sidebar.left",
                                          QObject::tr("Choose an item from the sidebar."));
    const auto it = factories_.find(destination->kind);
    // An empty std::function can be registered and would throw when called, hence the second test.
    if (it != factories_.end() && it->second) {
        // A factory may return null to decline, which leads to the placeholder below.
        if (QWidget* screen = it->second(*destination)) return screen;
    }
    return ContentUnavailableView::toolNotAvailable(toolName(*destination));
}

}  // namespace orv
