#pragma once

#include <QString>

namespace orv {

// Menu items and buttons read "&" as a mnemonic marker; names typed by the user or taken from
// files must show every "&" as written and never become a keyboard accelerator.
inline QString plainMenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace orv
