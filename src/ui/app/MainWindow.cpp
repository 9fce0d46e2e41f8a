#include "ui/app/MainWindow.h"

#include "core/app/CampaignReconciliation.h"
#include "core/app/StoreFailures.h"
#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/AppMenus.h"
#include "ui/app/ControlView.h"
#include "ui/app/Icons.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      tracker_(context.manager->current()->id()),
      reconciler_(*context.gamemastering),
      placeholderShown_(context.manager->startingUp()),
      control_(new ControlView(context)),
      menus_(new AppMenus(menuBar(), *context.commands, context.windows)),
      messageBar_(new QFrame),
      messageLabel_(new QLabel) {
    setWindowTitle(tr("Orvandel"));
    resize(1200, 800);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    messageBar_->setObjectName(QStringLiteral("saveFailureBar"));
    messageBar_->setFrameShape(QFrame::StyledPanel);
    messageBar_->setStyleSheet(QStringLiteral("#saveFailureBar { background: #FCE8E6; }"));
    auto* barLayout = new QHBoxLayout(messageBar_);
    auto* icon = new QLabel;
    icon->setPixmap(Icons::icon("exclamationmark.triangle", QColor(0xB3, 0x26, 0x1E)).pixmap(16, 16));
    barLayout->addWidget(icon);
    messageLabel_->setWordWrap(true);
    messageLabel_->setTextFormat(Qt::PlainText);
    barLayout->addWidget(messageLabel_, 1);
    auto* dismiss = new QToolButton;
    dismiss->setAutoRaise(true);
    dismiss->setIcon(Icons::icon("xmark"));
    dismiss->setText(tr("Dismiss"));
    dismiss->setToolTip(tr("Dismiss"));
    connect(dismiss, &QToolButton::clicked, this, [this] { context_.failures->dismissAll(); });
    barLayout->addWidget(dismiss);
    layout->addWidget(messageBar_);
    layout->addWidget(control_, 1);
    setCentralWidget(central);

    connectSignal(this, context_.manager->changed, [this](ManagerField field) {
        switch (field) {
            case ManagerField::current:
                // The start-up placeholder gives way to the first universe: that is no change.
                if (placeholderShown_) {
                    placeholderShown_ = false;
                    tracker_ = UniverseIdTracker(context_.manager->current()->id());
                    break;
                }
                // The selected campaign follows a change of universe (not a same-id replacement).
                if (auto change = tracker_.update(context_.manager->current()->id()))
                    reconciler_.universeChanged(change->first, change->second);
                break;
            default: break;
        }
    });
    // Failures to open or delete are shown once the operation that set them has returned.
    connectSignalQueued(this, context_.manager->changed, [this](ManagerField field) {
        if (field == ManagerField::loadError || field == ManagerField::deleteError)
            control_->universeMenu().presentManagerErrors();
    });
    connectSignal(this, context_.failures->changed, [this] { refreshMessageBar(); });
    refreshMessageBar();
}

MainWindow::~MainWindow() = default;

QString MainWindow::messageText() const { return messageBar_->isHidden() ? QString() : messageLabel_->text(); }

void MainWindow::refreshMessageBar() {
    const std::string text = context_.failures->text();
    messageLabel_->setText(QString::fromStdString(text));
    messageBar_->setVisible(!text.empty());
}

bool MainWindow::focusNextPrevChild(bool next) {
    // Whatever joined the window since the last move (a screen's panel built on demand), Tab
    // goes sidebar list → detail screen → universe menu → About.
    control_->keepFooterLastInTabChain();
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // A start-up that left a failure (a newer-schema file) shows it as soon as the window is up.
    QTimer::singleShot(0, this, [this] { control_->universeMenu().presentManagerErrors(); });
}

}  // namespace orv
