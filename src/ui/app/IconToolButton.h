#pragma once
// A flat tool button showing one of the icon font's symbols (its help text where the font is
// missing), with the help as its tool tip and accessible name; Tab reaches it.

#include <QString>

#include <string_view>

class QToolButton;
class QWidget;

namespace orv {

QToolButton* iconToolButton(std::string_view symbol, const QString& help, QWidget* parent);

}  // namespace orv
