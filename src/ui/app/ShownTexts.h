#pragma once
// What a panel shows in its labels, for checking a screen's texts without reaching into its
// layout.

#include <QStringList>

class QWidget;

namespace orv {

// The texts of the labels inside `root` that are visible with it and not empty, in child order.
QStringList shownLabelTexts(const QWidget* root);

}  // namespace orv
