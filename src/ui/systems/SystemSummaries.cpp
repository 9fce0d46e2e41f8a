#include "ui/systems/SystemSummaries.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orv {

QWidget* buildSystemSummaries(const StarSystem&, int viewWidth, QWidget* parent) {
    // Filled by the star-system summary and the worlds list.
    auto* slot = new QWidget(parent);
    slot->setObjectName(QStringLiteral("systemSummaries"));
    slot->setFixedWidth(viewWidth);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    return slot;
}

}  // namespace orv
