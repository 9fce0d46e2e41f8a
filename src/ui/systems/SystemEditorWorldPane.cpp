/*
 * Edits one world of the session's working system, looked up by its id at each use instead of
 * being held here. The constructor stacks the header and the orbit rows, and showDataPanel keeps a
 * single data panel below them, whose kind follows the world's type. refresh brings the title,
 * legend, orbits and data panel in line with the session after a change.
 */
#include "ui/systems/SystemEditorWorldPane.h"

#include "core/systems/SystemDetail.h"
#include "core/systems/editing/GasGiantSizes.h"
#include "core/systems/editing/SystemEditorSession.h"
#include "ui/app/ElidedText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/GasGiantPanel.h"
#include "ui/systems/OrbitEditorView.h"
#include "ui/systems/TextStyles.h"
#include "ui/systems/WorldEditPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace orv {

SystemEditorWorldPane::SystemEditorWorldPane(SystemEditorSession& session,
                                             std::shared_ptr<VelmariUniverse> universe,
                                             DialogService& dialogs, Uuid worldId, int viewWidth,
                                             QWidget* parent)
    : QWidget(parent),
      session_(session),
      universe_(std::move(universe)),
      dialogs_(dialogs),
      worldId_(worldId),
      viewWidth_(viewWidth),
      title_(new ElidedText(this)),
      legend_(new QLabel(toQString(kProfileLegend), this)),
      orbits_(new OrbitEditorView(session, worldId, viewWidth, this)) {
    setObjectName(QStringLiteral("worldPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 2);
    title_->setObjectName(QStringLiteral("worldName"));
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // never wider than the pane gives
    title_->setFont(Theme::titleFont(18));
    headerLayout->addWidget(title_, 1);
    legend_->setFont(textStyle::mono(textStyle::caption()));
    legend_->setTextFormat(Qt::PlainText);
    headerLayout->addWidget(legend_, 0, Qt::AlignRight | Qt::AlignVCenter);
    header->setFixedWidth(viewWidth + 10);
    layout->addWidget(header);
    layout->addWidget(orbits_);

    // The panel is chosen here as well as in refresh, which returns early when the id finds no
    // world. Such a pane gets a world edit panel and is then disabled.
    const std::optional<WorldData> world = session_.world(worldId_);
    showDataPanel(world && isGasGiant(world->type));
    refresh();
}

void SystemEditorWorldPane::showDataPanel(bool giant) {
    // Returns when the wanted kind is already up. The second half lets the first call through:
    // with giant false and both pointers null the kinds seem to match, though no panel exists yet.
    if (giant == (gasGiant_ != nullptr) && (gasGiant_ || worldEdit_))
        return;
    // Deleting a child widget also takes it out of the layout, so the new panel lands in the same
    // last place.
    delete gasGiant_;
    delete worldEdit_;
    gasGiant_ = nullptr;
    worldEdit_ = nullptr;
    if (giant) {
        gasGiant_ = new GasGiantPanel(session_, worldId_, viewWidth_, this);
        layout()->addWidget(gasGiant_);
        return;
    }
    WorldBinding binding;
    // Both callbacks go by id through the session when called, so the panel works on the current
    // world and reads nullopt once it is gone.
    binding.read = [this] { return session_.world(worldId_); };
    binding.write = [this](WorldData world) { session_.writeWorld(worldId_, std::move(world)); };
    worldEdit_ = new WorldEditPanel(universe_, dialogs_, std::move(binding), session_.system().planetoidBelts,
                                    session_.system().gasGiant, viewWidth_, 150, this);
    layout()->addWidget(worldEdit_);
}

void SystemEditorWorldPane::refresh() {
    const std::optional<WorldData> world = session_.world(worldId_);
    setEnabled(world.has_value());
    if (!world)
        return;
    const QString name = toQString(world->displayName());
    title_->setText(name);
    const bool giant = isGasGiant(world->type);
    legend_->setVisible(!giant);
    orbits_->refresh();
    // Must come before the two checks below, since it may replace the panel they test.
    showDataPanel(giant);
    if (gasGiant_)
        gasGiant_->refresh();
    if (worldEdit_)
        worldEdit_->setSystemCounts(session_.system().planetoidBelts, session_.system().gasGiant);
}

}  // namespace orv
