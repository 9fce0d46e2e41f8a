#pragma once
// The small symbols after an asset's name: stealthed, and needs the planetary government's
// permission. Each carries its meaning as tool tip and accessible name.

class QBoxLayout;

namespace orv {

void addAssetMarks(QBoxLayout* row, bool stealthed, bool requiresPermission);

}  // namespace orv
