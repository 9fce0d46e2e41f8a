/*
 * Puts the toolbar, the header form, the body list and the editing pane around one editor session.
 * The parts write to the session, whose changed signal comes back to changed(), which refreshes
 * the parts named by the flags and keeps or replaces the pane. Saving ends in one of three ways:
 * the screen is dismissed at once, it stays open with the edits, or it is locked until the write
 * has landed and writeLanded() decides. The parts hold references to the session, so the order of
 * destruction matters.
 */
#include "ui/systems/SystemEditorScreen.h"

#include "core/systems/SystemTexts.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Scheduler.h"
#include "ui/app/AppContext.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/systems/NavigationHeader.h"
#include "ui/systems/StarEditPanel.h"
#include "ui/systems/SystemEditorBodyList.h"
#include "ui/systems/SystemEditorHeader.h"
#include "ui/systems/SystemEditorWorldPane.h"
#include "ui/systems/TextStyles.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

namespace orv {

// The parameter has been moved from by the time the session is made, so the session takes
// *universe_; universe_ must be declared before session_.
SystemEditorScreen::SystemEditorScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                                       const HexData& hex, QWidget* parent)
    : QWidget(parent),
      context_(context),
      universe_(std::move(universe)),
      session_(*universe_, hex),
      navigation_(new NavigationHeader(toQString(systemDisplayName(hex.starSystem)), this)) {
    setObjectName(QStringLiteral("systemEditor"));
    Theme::fillBackground(this, ThemeColor::sidebarBackground);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    navigation_->setEscapeGoesBack(false);
    generate_ = navigation_->addAction(tr("Generate Worlds"));
    generate_->setObjectName(QStringLiteral("generateWorlds"));
    generate_->setIcon(Icons::icon("sparkles"));
    generate_->setToolTip(
        tr("Procedurally fill in this system's additional worlds (gas giants, belts, other worlds) from its "
           "PBG/W "
           "counts, keeping the main world's UWP canonical. Not saved until you Save Changes."));
    save_ = navigation_->addAction(tr("Save Changes"));
    save_->setObjectName(QStringLiteral("saveChanges"));
    save_->setToolTip(tr("Save Changes (Ctrl+S)"));
    connect(generate_, &QPushButton::clicked, this, &SystemEditorScreen::generateWorlds);
    connect(save_, &QPushButton::clicked, this, &SystemEditorScreen::saveChanges);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    // The key works while the focus is in this screen or one of its children. It belongs to the
    // screen and not to the button, so it still fires while setEditable(false) is in force;
    // saveChanges() has its own check for that.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, &SystemEditorScreen::saveChanges);
    connect(navigation_, &NavigationHeader::backRequested, this, &SystemEditorScreen::dismissed);
    layout->addWidget(navigation_);

    // Made after the toolbar's buttons, so that Tab reaches those first.
    header_ = new SystemEditorHeader(session_, this);
    bodies_ = new SystemEditorBodyList(session_, this);
    paneScroll_ = new QScrollArea(this);

    auto* content = new QWidget(this);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(16, 12, 16, 12);
    stack->setSpacing(12);
    stack->addWidget(header_);
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    stack->addWidget(divider);
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(bodies_);
    paneScroll_->setObjectName(QStringLiteral("editingPane"));
    // Lets the scroll area resize the pane with its viewport, so a wide window does not leave it
    // at its first size.
    paneScroll_->setWidgetResizable(true);
    paneScroll_->setFrameShape(QFrame::NoFrame);
    paneScroll_->viewport()->setAutoFillBackground(false);
    paneScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    body->addWidget(paneScroll_, 1);
    stack->addLayout(body, 1);
    layout->addWidget(content, 1);

    navigation_->setTitle(toQString(session_.title()));
    // The awareness labels follow the universe's scale and the location line its sector names.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (change.containsAny(
                {UniverseField::data, UniverseField::sectors, UniverseField::locationShowsSectorCode}))
            header_->refresh();
    });
    // The connection is kept so that the destructor can cut it before the parts go.
    sessionConnection_ = session_.changed.connect(
        [this](const SystemEditorSession::Changes& changes) { this->changed(changes); });
    // The header and the list fill themselves in their constructors; the pane is this screen's own
    // work and needs its first build here.
    rebuildPane();
}

SystemEditorScreen::~SystemEditorScreen() {
    // Every part below holds the session, a member that goes before the children would: they
    // go first, and nothing they report on the way reaches the session.
    sessionConnection_.disconnect();
    // takeWidget() hands the pane back to the caller, so deleting it destroys the world pane or
    // star panel now, while the session still exists.
    delete paneScroll_->takeWidget();
    delete bodies_;
    delete header_;
}

void SystemEditorScreen::focusInEvent(QFocusEvent* event) {
    // Opening the editor puts the keyboard in the list: the arrows choose what to edit. Not a
    // focus proxy: Tab would then jump from the sidebar straight to the list, past the header.
    QWidget::focusInEvent(event);
    bodies_->list()->setFocus(event->reason());
}

// Works through the flags from cheap to costly: texts, then rows, then the pane. Several flags can
// be set in one call.
void SystemEditorScreen::changed(const SystemEditorSession::Changes& changes) {
    if (changes.header) {
        header_->refresh();
        navigation_->setTitle(toQString(session_.title()));
    }
    if (changes.bodies)
        bodies_->rebuild();
    // A new selection gets a new pane, which reads the session's current values as it is built, so
    // no refresh is needed after it.
    if (changes.selection) {
        bodies_->showSelection();
        rebuildPane();
        return;
    }
    if (!changes.bodies && !changes.header)
        return;
    // The same selection: keep the pane (and the field being typed in) when it still fits.
    const SystemEditorSession::Pane pane = session_.pane();
    const auto& selection = session_.selection();
    // A world pane is kept when it shows the selected world, and a star panel whenever the session
    // still asks for a star. If neither fits, the pane is rebuilt when the bodies changed; a
    // change to the header alone leaves it.
    if (pane == SystemEditorSession::Pane::world && worldPane_ && worldPane_->worldId() == selection->id)
        worldPane_->refresh();
    else if (pane == SystemEditorSession::Pane::star && starPanel_)
        starPanel_->refresh();
    else if (changes.bodies)
        rebuildPane();
}

// Builds the pane the session asks for and swaps it in. The three pointers are cleared first
// because what they point to is deleted with the old pane; at most one is set again, which is what
// changed() tests.
void SystemEditorScreen::rebuildPane() {
    worldPane_ = nullptr;
    starPanel_ = nullptr;
    hint_ = nullptr;
    // Made without a parent: setWidget() below gives it to the scroll area.
    auto* pane = new QWidget;
    pane->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto& selection = session_.selection();
    // The world and star cases read selection->id unchecked, so the session must have a selection
    // whenever pane() returns one of those two.
    switch (session_.pane()) {
        case SystemEditorSession::Pane::hint: {
            hint_ = new QLabel(tr("Select a world or star to edit."), pane);
            textStyle::makeSecondary(hint_);
            layout->addWidget(hint_);
            break;
        }
        case SystemEditorSession::Pane::world:
            worldPane_ = new SystemEditorWorldPane(session_, universe_, *context_.dialogs, selection->id,
                                                   kViewWidth, pane);
            layout->addWidget(worldPane_);
            break;
        case SystemEditorSession::Pane::star:
            starPanel_ = new StarEditPanel(session_, selection->id, session_.isPrimaryStar(selection->id),
                                           kViewWidth, 150, pane);
            layout->addWidget(starPanel_);
            break;
        case SystemEditorSession::Pane::nothing:
            break;
    }
    // Takes up the spare height, so the content stays at the top.
    layout->addStretch(1);
    delete paneScroll_->takeWidget();
    paneScroll_->setWidget(pane);
    pane_ = pane;
    // A new pane starts at its top, not at the position the last one was scrolled to.
    paneScroll_->verticalScrollBar()->setValue(0);
}

// Nothing is returned here, so whatever the session alters has to reach the list and the pane
// through its changed signal.
void SystemEditorScreen::generateWorlds() {
    session_.requestGenerateWorlds(*context_.dialogs);
}

// The navigation header itself is left out, so the back button keeps working during a write. The
// casts give the list a single pointer type, which the loop needs.
void SystemEditorScreen::setEditable(bool editable) {
    for (QWidget* part : {static_cast<QWidget*>(generate_), static_cast<QWidget*>(save_),
                          static_cast<QWidget*>(header_), static_cast<QWidget*>(bodies_),
                          static_cast<QWidget*>(paneScroll_)})
        part->setEnabled(editable);
}

// Ends the wait that saveChanges() began. Resetting landing_ allows another save, and after a
// failed write the screen is usable again with the edits in place. The signal comes last because
// its receiver may take the screen away.
void SystemEditorScreen::writeLanded(bool written) {
    landing_.reset();
    setEditable(true);
    if (written)
        Q_EMIT dismissed();
}

void SystemEditorScreen::saveChanges() {
    // A set landing_ is the mark of a write in progress, and it stops the shortcut as well as the
    // button.
    if (landing_)
        return;  // the last save's write is still under way
    SystemEditorSession::SaveResult result = session_.saveChanges(*context_.dialogs);
    switch (result.outcome) {
        case SystemEditorSession::SaveOutcome::saved:
            Q_EMIT dismissed();
            break;
        case SystemEditorSession::SaveOutcome::writing:
            // Kept in the member before the callback is registered: it holds the pending write and
            // makes a second save return early.
            landing_ = std::move(result.landing);
            setEditable(false);
            // The result is copied out as a bool, because the posted task runs after this callback
            // and its Status reference have ended.
            landing_->whenLanded([this](const Status& written) {
                // Told from inside the storage, maybe while the universe is being switched:
                // leave once that is over.
                context_.scheduler->post([self = QPointer<SystemEditorScreen>(this), ok = written.ok()] {
                    // The user may have gone back in the meantime; QPointer is null once the
                    // screen has been destroyed.
                    if (self)
                        self->writeLanded(ok);
                });
            });
            break;
        case SystemEditorSession::SaveOutcome::failed:
            // The main window's message bar shows the store's sentence; the edits stay here, so
            // the referee can save again once the problem is solved.
            break;
        // The screen stays open with the edits, and the user can save again.
        case SystemEditorSession::SaveOutcome::cancelled:
            break;
    }
}

}  // namespace orv
