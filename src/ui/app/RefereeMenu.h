#pragma once
// The "Referee" menu: a heading, then one item per referee page, each opening that page's
// "referee-image" window (raised when it is open already).

class QMenu;
class QWidget;

namespace orv {

class WindowRegistry;

QMenu* createRefereeMenu(WindowRegistry& windows, QWidget* parent);

}  // namespace orv
