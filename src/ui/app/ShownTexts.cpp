/*
 * Searches root at any depth; isVisibleTo lets the texts be read even while root itself is not
 * shown.
 */
#include "ui/app/ShownTexts.h"

#include <QLabel>

namespace orv {

QStringList shownLabelTexts(const QWidget* root) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

}  // namespace orv
