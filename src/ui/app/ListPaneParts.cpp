/*
 * Builds ready-styled widgets for a list beside a pane and swaps what the pane shows. The makers
 * hand back a new widget owned by the given parent, while replacePaneContent works on an existing
 * scroll area.
 */
#include "ui/app/ListPaneParts.h"

#include "ui/app/Icons.h"
#include "ui/app/Theme.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollArea>

namespace orv {

QPushButton* listHeaderButton(const QString& title, std::string_view symbol, const char* name, QWidget* parent) {
    auto* button = new QPushButton(Icons::icon(symbol), title, parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font = button->font();
    // Relative to the button's own font, so 10 points become 9.
    font.setPointSizeF(font.pointSizeF() * 0.9);  // the small control size
    button->setFont(font);
    return button;
}

QFrame* paneDivider(QWidget* parent) {
    auto* divider = new QFrame(parent);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette palette = divider->palette();
    // A plain frame line is drawn in the WindowText colour, so the softer Mid colour is put in
    // that role, for this widget alone.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
    divider->setPalette(palette);
    return divider;
}

QScrollArea* paneScrollArea(const QString& name, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Theme::fillBackground(scroll->viewport(), ThemeColor::sidebarBackground);
    return scroll;
}

void replacePaneContent(QScrollArea* pane, QWidget* content) {
    // setWidget would delete the previous content at once, so it is taken out first and left to
    // the event loop to delete.
    if (QWidget* old = pane->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    pane->setWidget(content);
}

}  // namespace orv
