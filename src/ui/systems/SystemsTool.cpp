/*
 * Keeps the tool's screens in a stacked widget whose index order is the navigation order, the list
 * at 0 and the screen in front last. Signals drive it: a hex opened in the list pushes a detail
 * pane, an edit request pushes an editor, and their back and dismissed signals pop. The screens
 * share the universe that was current at construction, held in universe_.
 */
#include "ui/systems/SystemsTool.h"

#include "core/systems/EditRoute.h"
#include "core/systems/SystemListCache.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/AppContext.h"
#include "ui/systems/SystemDetailScreen.h"
#include "ui/systems/SystemEditorScreen.h"
#include "ui/systems/SystemListScreen.h"

#include <QListView>

namespace orv {

// Makes a cache of its own for this one tool; a universe must be current, since it is dereferenced
// here.
SystemsTool::SystemsTool(AppContext& context, QWidget* parent)
    : SystemsTool(context, std::make_shared<SystemListCache>(*context.manager->current()), parent) {}

SystemsTool::SystemsTool(AppContext& context, std::shared_ptr<SystemListCache> cache, QWidget* parent)
    : QStackedWidget(parent),
      context_(context),
      universe_(context.manager->current()),
      list_(new SystemListScreen(context, universe_, std::move(cache), this)) {
    setObjectName(QStringLiteral("systemsTool"));
    addWidget(list_);
    connect(list_, &SystemListScreen::hexOpened, this, &SystemsTool::pushDetail);
}

void SystemsTool::push(QWidget* screen) {
    addWidget(screen);
    setCurrentWidget(screen);
    screen->setFocus();
}

void SystemsTool::pushDetail(const HexData& hex) {
    auto* detail = new SystemDetailScreen(context_, universe_, hex, this);
    // shownHex is read when the edit is requested, not when the pane is made. The captured pane is
    // the sender, so it is alive at that moment.
    connect(detail, &SystemDetailScreen::editRequested, this,
            [this, detail](const EditRoute& route) { pushEditor(route, detail->shownHex()); });
    connect(detail, &SystemDetailScreen::backRequested, this, &SystemsTool::pop);
    push(detail);
}

void SystemsTool::pushEditor(const EditRoute& route, const HexData& shown) {
    const HexData* stored = universe_->find<HexData>(route.hexID);
    auto* editor = new SystemEditorScreen(context_, universe_, stored ? *stored : shown, this);
    connect(editor, &SystemEditorScreen::dismissed, this, &SystemsTool::pop);
    push(editor);
}

// The list is never popped. At depth 3 the widget at index 2 goes and index 1 comes to the front.
// deleteLater is needed because the call usually comes from a signal of the very screen being
// removed.
void SystemsTool::pop() {
    if (count() <= 1)
        return;
    QWidget* top = widget(count() - 1);
    removeWidget(top);
    top->deleteLater();
    setCurrentIndex(count() - 1);
    if (currentWidget() == list_)
        list_->listView()->setFocus();
    else
        currentWidget()->setFocus();
}

}  // namespace orv
