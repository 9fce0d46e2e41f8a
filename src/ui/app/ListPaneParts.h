#pragma once
// The parts a screen of a list beside a pane shares (the Travellers and Starships screens): the
// small buttons above the list, the divider, the pane's scroll area and the swap of its content.

#include <QString>

#include <string_view>

class QFrame;
class QPushButton;
class QScrollArea;
class QWidget;

namespace orv {

// A button of the small control size with a symbol, named `name` for tests.
QPushButton* listHeaderButton(const QString& title, std::string_view symbol, const char* name, QWidget* parent);
// The plain vertical line between the list and the pane.
QFrame* paneDivider(QWidget* parent);
// The pane's scroll area: no frame, content at the top left, on the sidebar background.
QScrollArea* paneScrollArea(const QString& name, QWidget* parent);
// Puts `content` in the pane; the old content goes once the slot that may have asked for this
// has returned.
void replacePaneContent(QScrollArea* pane, QWidget* content);

}  // namespace orv
