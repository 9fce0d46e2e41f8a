#pragma once
// The detail pane's slot for the star-system summary and the worlds list of a system.

#include <QWidget>

namespace orv {

struct StarSystem;

QWidget* buildSystemSummaries(const StarSystem& system, int viewWidth, QWidget* parent);

}  // namespace orv
