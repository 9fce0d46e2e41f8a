/*
 * Shows a titled page with a notice that the tool is not available, and passes the header's back
 * signal on as its own.
 */
#include "ui/systems/SystemEditorPlaceholder.h"

#include "core/systems/SystemTexts.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/NavigationHeader.h"

#include <QVBoxLayout>

namespace orv {

// The title is read from route_, not from the moved parameter, so route_ must stay declared before
// header_.
SystemEditorPlaceholder::SystemEditorPlaceholder(EditRoute route, QWidget* parent)
    : QWidget(parent),
      route_(std::move(route)),
      header_(new NavigationHeader(toQString(systemDisplayName(route_.hex.starSystem)), this)) {
    // SystemEditorScreen uses the same object name, so a lookup by name finds either one.
    setObjectName(QStringLiteral("systemEditor"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::color(ThemeColor::sidebarBackground));
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    header_->setTitle(tr("Edit System"));
    connect(header_, &NavigationHeader::backRequested, this, &SystemEditorPlaceholder::backRequested);
    layout->addWidget(header_);
    layout->addWidget(new ContentUnavailableView(tr("System Editor"), "exclamationmark.triangle",
                                                 tr("This tool is not available yet."), this),
                      1);
}

}  // namespace orv
