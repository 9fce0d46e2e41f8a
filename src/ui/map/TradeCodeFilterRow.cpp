/*
 * Puts the universe's trade-code filter on screen as a reset button beside a drop-down menu. The
 * row keeps no copy of the filter: clicks change it in the universe, and the ticks and the label
 * are worked out from what the universe holds. The menu calls the stored census function when it
 * is filled, while refresh is handed a census by its caller. Clicks do not call refresh here, so
 * the label and the reset button keep their state until the owner does.
 */
#include "ui/map/TradeCodeFilterRow.h"

#include "core/map/scene/TradeCodeFilterMenu.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/map/FilterMenuButton.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace orv {

TradeCodeFilterRow::TradeCodeFilterRow(VelmariUniverse& universe, std::function<TradeCodeCensus()> census,
                                       QWidget* parent)
    : QWidget(parent),
      universe_(universe),
      census_(std::move(census)),
      reset_(new QToolButton(this)),
      menu_(new FilterMenuButton("shippingbox.fill", this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    reset_->setIcon(Icons::icon("arrow.counterclockwise.circle"));
    reset_->setAutoRaise(true);
    reset_->setToolTip(tr("Show all codes"));
    reset_->setAccessibleName(reset_->toolTip());
    connect(reset_, &QToolButton::clicked, this, [this] { clearTradeCodeFilter(universe_); });
    layout->addWidget(reset_);
    layout->addWidget(menu_, 1);
    menu_->setFill([this](QMenu& menu) {
        const auto& filter = universe_.mapFilterTradeClasses();
        const TradeCodeFilterMenu content = TradeCodeFilterMenu::of(census_(), filter);
        connect(menu.addAction(tr("All codes")), &QAction::triggered, this,
                [this] { clearTradeCodeFilter(universe_); });
        for (const auto& section : content.sections) {
            menu.addSection(toQString(section.title));
            for (const auto& toggle : section.toggles) {
                QAction* action = menu.addAction(toQString(toggle.title));
                action->setCheckable(true);
                // The tick is set before the connection below, so filling the menu does not itself
                // change the filter.
                action->setChecked(toggle.chosen);
                // The code is captured by value because content is gone once the fill function
                // returns, before the user can click.
                connect(action, &QAction::toggled, this,
                        [this, code = toggle.code](bool on) { setTradeCodeChosen(universe_, code, on); });
            }
        }
    });
}

void TradeCodeFilterRow::refresh(const TradeCodeCensus& census) {
    const TradeCodeFilterMenu content = TradeCodeFilterMenu::of(census, universe_.mapFilterTradeClasses());
    menu_->setSummary(toQString(content.label));
    reset_->setEnabled(content.resetEnabled);
}

}  // namespace orv
