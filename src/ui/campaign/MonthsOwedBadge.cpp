/*
 * Shows a count as a small tinted label whose visibility follows the number, so callers only hand
 * over a value.
 */
#include "ui/campaign/MonthsOwedBadge.h"

#include <QSizePolicy>

namespace orv {

MonthsOwedBadge::MonthsOwedBadge(QWidget* parent) : QLabel(parent) {
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setBold(true);
    setFont(small);
    setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 149, 0); background: rgba(255, 149, 0, 38);"
                                 " border-radius: 7px; padding: 1px 4px; }"));
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    setSizePolicy(policy);
    // Hides explicitly, so showing the parent later does not reveal an empty badge.
    setCount(0);
}

void MonthsOwedBadge::setCount(std::int64_t months) {
    // Kept as given: after -2 the badge is hidden and count() still returns -2.
    count_ = months;
    if (months < 1) {
        clear();
        hide();
        return;
    }
    setText(QStringLiteral("\u00d7") + QString::number(months));
    setAccessibleName(tr("%1 months owed").arg(months));
    show();
}

}  // namespace orv
