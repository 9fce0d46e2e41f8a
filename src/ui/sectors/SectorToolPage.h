#pragma once
// The page the sector tools' forms stand on ("SEC Files", "Traveller Map"): the sidebar colour
// behind it, scrolling when the pane is smaller than the form, and one column centred in the
// width up to 640 points wide.

#include <QColor>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace orv {

// Fills `screen` with the scrolling page and returns the layout of its column.
QVBoxLayout* buildSectorToolPage(QWidget* screen);

// The colour of a failure's text and symbol on these pages.
QColor sectorToolFailureColor();
QColor sectorToolSuccessColor();

// A wrapping line in a smaller, dimmed font under a section.
QLabel* footnoteLabel(const QString& text, QWidget* parent);

}  // namespace orv
