/*
 * Puts a faction filter button and a search field above a record list and gives that list
 * callbacks for its rows, its deletions and its editor. Both inputs store their value, in
 * factionFilter_ or query_, and then call showRows; the rows callback reads the two fields each
 * time it runs. Universe changes pass through list_.update first, and the rows are shown again
 * when it returns true. The filter menu is filled anew each time it is about to open.
 */
#include "ui/travel/RuttersView.h"

#include "core/universe/VelmariUniverse.h"
#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"
#include "ui/app/RecordListScreen.h"
#include "ui/app/SignalBridge.h"
#include "ui/travel/RutterEditingView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// No id and an id that find does not know both give an empty optional, so the editor has one case
// to handle. A found rutter is copied, which keeps the editor independent of the stored record.
std::optional<Rutter> rutterWithId(const VelmariUniverse& universe, const std::optional<Uuid>& id) {
    if (!id)
        return std::nullopt;
    const Rutter* found = universe.find<Rutter>(*id);
    return found ? std::optional<Rutter>(*found) : std::nullopt;
}

}  // namespace

// The parameter is moved into universe_, so list_ must be built from the member. That works
// because the header declares universe_ before list_.
RuttersView::RuttersView(std::shared_ptr<VelmariUniverse> universe, QWidget* parent)
    : QWidget(parent), universe_(std::move(universe)), list_(*universe_), filter_(new QToolButton),
      search_(new QLineEdit) {
    auto* header = new QWidget;
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(12, 8, 12, 8);
    headerLayout->setSpacing(8);
    filter_->setIcon(Icons::icon("line.3.horizontal.decrease.circle"));
    filter_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    filter_->setPopupMode(QToolButton::InstantPopup);
    filter_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    filter_->setAccessibleName(tr("Faction filter"));
    filter_->setMenu(new QMenu(filter_));
    connect(filter_->menu(), &QMenu::aboutToShow, this, &RuttersView::showFilterMenu);
    headerLayout->addWidget(filter_);
    search_->setPlaceholderText(tr("Search start or end"));
    search_->setClearButtonEnabled(true);
    search_->addAction(Icons::icon("magnifyingglass"), QLineEdit::LeadingPosition);
    search_->setAccessibleName(tr("Search start or end"));
    headerLayout->addWidget(search_);

    RecordListScreen::Source source{
        RutterList::texts(*universe_),
        [this] { return list_.rows(factionFilter_, query_); },
        [u = universe_.get()](const std::vector<Uuid>& ids) { return RutterList::deleteRutters(*u, ids); },
        [u = universe_](const std::optional<Uuid>& id) -> QWidget* {
            return new RutterEditingView(u, rutterWithId(*u, id));
        },
        header,
    };
    screen_ = new RecordListScreen(std::move(source));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen_);

    // Connected after screen_ is created, because showRows uses it.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        query_ = text.toStdString();
        showRows();
    });
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (list_.update(*universe_, change))
            showRows();
    });
    showRows();
}

RuttersView::~RuttersView() = default;

void RuttersView::setFactionFilter(const std::optional<Uuid>& factionID) {
    factionFilter_ = factionID;
    showRows();
}

// Store a new filter or query before calling this. The empty text is set here and not in the
// constructor's Source, so it is worked out again with each refresh.
void RuttersView::showRows() {
    filter_->setText(toQString(RutterList::filterTitle(*universe_, factionFilter_)));
    RecordListTexts texts = RutterList::texts(*universe_);
    texts.emptyText = RutterList::emptyText(*universe_);
    screen_->setTexts(std::move(texts));
    screen_->refreshRows();
}

void RuttersView::showFilterMenu() {
    QMenu* menu = filter_->menu();
    // Clearing deletes the actions the menu owns and their connections with them, so repeated
    // openings do not pile up entries.
    menu->clear();
    const QIcon check = Icons::icon("checkmark");
    QAction* all = menu->addAction(factionFilter_ ? QIcon() : check, tr("All Factions"));
    connect(all, &QAction::triggered, this, [this] { setFactionFilter(std::nullopt); });
    for (const FactionMenuRow& row : RutterList::filterFactions(*universe_)) {
        // An empty optional never equals an id, so without a filter no faction gets the check mark
        // and "All Factions" has it.
        QAction* item = menu->addAction(factionFilter_ == row.id ? check : QIcon(), displayedText(row.title));
        // The id is copied into the lambda because row is gone by the time the action is
        // triggered.
        connect(item, &QAction::triggered, this, [this, id = row.id] { setFactionFilter(id); });
    }
}

}  // namespace orv
