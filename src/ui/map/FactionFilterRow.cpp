/*
 * Ties a reset button and a drop-down menu to the faction filter held by the universe. The row
 * keeps no filter state of its own: the menu's content is read when it opens, and refresh() reads
 * the summary text and whether there is anything to reset. The handlers only write to the universe
 * and do not call refresh(), so the owner has to call it once the filter has changed.
 */
#include "ui/map/FactionFilterRow.h"

#include "core/map/scene/FactionFilterMenu.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/Icons.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/map/FilterMenuButton.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace orv {

FactionFilterRow::FactionFilterRow(VelmariUniverse& universe, QWidget* parent)
    : QWidget(parent),
      universe_(universe),
      reset_(new QToolButton(this)),
      menu_(new FilterMenuButton("flag.fill", this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    reset_->setIcon(Icons::icon("arrow.counterclockwise.circle"));
    reset_->setAutoRaise(true);
    reset_->setToolTip(tr("Show all factions"));
    reset_->setAccessibleName(reset_->toolTip());
    connect(reset_, &QToolButton::clicked, this, [this] { clearFactionFilter(universe_); });
    layout->addWidget(reset_);
    layout->addWidget(menu_, 1);
    menu_->setFill([this](QMenu& menu) {
        const FactionFilterMenu content = FactionFilterMenu::of(universe_);
        connect(menu.addAction(tr("All factions")), &QAction::triggered, this,
                [this] { clearFactionFilter(universe_); });
        if (!content.lists.empty()) {
            menu.addSection(tr("Lists"));
            // The handlers here and below copy the id, because `content` is gone when the fill
            // returns while the actions live on in the menu.
            for (const auto& list : content.lists)
                connect(menu.addAction(plainMenuText(toQString(list.title))), &QAction::triggered, this,
                        [this, id = list.id] { chooseFactionList(universe_, id); });
        }
        menu.addSection(tr("Factions"));
        for (const auto& faction : content.factions) {
            QAction* toggle = menu.addAction(plainMenuText(toQString(faction.title)));
            toggle->setCheckable(true);
            // Set before the connection below; the other way round, opening the menu would emit
            // toggled for each selected faction and write the filter again.
            toggle->setChecked(faction.selected);
            connect(toggle, &QAction::toggled, this,
                    [this, id = faction.id](bool on) { setFactionSelected(universe_, id, on); });
        }
    });
    refresh();
}

void FactionFilterRow::refresh() {
    const FactionFilterMenu content = FactionFilterMenu::of(universe_);
    menu_->setSummary(toQString(content.label));
    reset_->setEnabled(content.resetEnabled);
}

}  // namespace orv
