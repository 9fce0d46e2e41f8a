#pragma once
// The small secondary captions of the controls panel ("Year", "Week", "System", ...).

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace orv {

// The caption font: a step smaller than `base`.
QFont captionFont(QFont base);
// A caption in the caption font and the "smallTitle" colour.
QLabel* controlCaption(const QString& text, QWidget* parent);
// Draws `widget`'s text in the "smallTitle" colour.
void useSecondaryColour(QWidget* widget);

}  // namespace orv
