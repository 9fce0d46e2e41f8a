/*
 * Lays out two buttons at the trailing end of a bar, each opening its reference window through the
 * window registry.
 */
#include "ui/map/StarMapToolbar.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/WindowRegistry.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace orv {

StarMapToolbar::StarMapToolbar(const AppContext& context, QWidget* parent)
    : QWidget(parent),
      star_(new QPushButton(tr("Star Reference"), this)),
      uwp_(new QPushButton(tr("UWP Reference"), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(star_);
    layout->addSpacing(12);
    layout->addWidget(uwp_);
    for (QPushButton* button : {star_, uwp_})
        button->setAutoDefault(false);
    // The slots keep a copy of the pointer, not the context, so they use the registry as it was at
    // construction; with none, a click does nothing.
    WindowRegistry* registry = context.windows;
    connect(star_, &QPushButton::clicked, this, [registry] {
        if (registry)
            registry->open(windows::starReference);
    });
    connect(uwp_, &QPushButton::clicked, this, [registry] {
        if (registry)
            registry->open(windows::uwpReference);
    });
}

}  // namespace orv
