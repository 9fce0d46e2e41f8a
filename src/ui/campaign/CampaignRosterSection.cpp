/*
 * Draws the roster section and keeps it in step with the selected campaign and its universe.
 * Campaign, manager and universe signals all lead to refresh(), which rebinds the universe,
 * recomputes the crew coverage, keeps or remakes the rows, updates the header and then picks the
 * visible page. The coverage is stored first because both the rows and the header read it. User
 * actions leave through the callbacks in Actions, so the section itself changes no campaign data.
 */
#include "ui/campaign/CampaignRosterSection.h"

#include "core/campaign/CampaignChange.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/RosterActions.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Icons.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/sectors/BusySpinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orv {
namespace {

QLabel* secondaryLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

CampaignRosterSection::CampaignRosterSection(AppContext& context, Sources sources, Actions actions, QWidget* parent)
    : QWidget(parent), context_(&context), sources_(std::move(sources)), actions_(std::move(actions)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* header = new QHBoxLayout;
    salaries_ = new QPushButton(this);
    salaries_->setToolTip(tr("Pays every NPC's overdue salary in full from Common Credits."));
    connect(salaries_, &QPushButton::clicked, this, [this] {
        // Each callback is tested before use because calling an empty std::function throws; an
        // unset action makes the button do nothing.
        if (actions_.paySalaries)
            actions_.paySalaries();
    });
    header->addWidget(salaries_);
    header->addStretch(1);
    missing_ = secondaryLabel({}, this);
    QFont caption = missing_->font();
    // Scales the inherited size instead of fixing one: a 10 pt font gives an 8.5 pt caption.
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    missing_->setFont(caption);
    // With a stretch of 4 between two spacers of 1, the word-wrapped caption gets about four
    // sixths of the width the buttons leave, and stays between them.
    header->addWidget(missing_, 4);
    header->addStretch(1);
    training_ = new QPushButton(tr("+1 week training"), this);
    connect(training_, &QPushButton::clicked, this, [this] {
        if (actions_.addTrainingWeek)
            actions_.addTrainingWeek();
    });
    header->addWidget(training_);
    reset_ = new QPushButton(tr("Reset all markers"), this);
    connect(reset_, &QPushButton::clicked, this, [this] {
        if (actions_.resetMarkers)
            actions_.resetMarkers();
    });
    header->addWidget(reset_);
    addPlayer_ = new QPushButton(tr("Add Player"), this);
    connect(addPlayer_, &QPushButton::clicked, this, [this] {
        if (actions_.addPlayer)
            actions_.addPlayer();
    });
    header->addWidget(addPlayer_);
    column->addLayout(header);

    bodies_ = new QStackedWidget(this);
    loading_ = new QWidget(bodies_);
    auto* loadingRow = new QHBoxLayout(loading_);
    loadingRow->addWidget(new BusySpinner(loading_));
    loadingRow->addWidget(secondaryLabel(tr("Loading roster\u2026"), loading_), 1);
    bodies_->addWidget(loading_);

    missingUniverse_ = new QWidget(bodies_);
    auto* missingRow = new QHBoxLayout(missingUniverse_);
    auto* warning = new QLabel(missingUniverse_);
    warning->setPixmap(Icons::icon("exclamationmark.triangle", Theme::orange()).pixmap(18, 18));
    missingRow->addWidget(warning);
    missingRow->addWidget(
        secondaryLabel(tr("This campaign's universe couldn't be found. Edit the campaign to pick another."),
                       missingUniverse_),
        1);
    bodies_->addWidget(missingUniverse_);

    empty_ = new ContentUnavailableView(tr("No players"), "person.2.slash", tr("Add players to the campaign."), bodies_);
    bodies_->addWidget(empty_);

    rows_ = new QWidget(bodies_);
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    bodies_->addWidget(rows_);
    column->addWidget(bodies_);

    // Changes to the players field count for whichever campaign they touch, while date, universe
    // and common credits count only for the selected one. With no campaign selected every change
    // refreshes, so the section can't keep showing an old roster.
    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange& change) {
        const Campaign* campaign = context_->gamemastering->selectedCampaign();
        if (change.selection || change.loaded || !campaign || change.touchesField(CampaignField::players) ||
            change.touches(campaign->id, CampaignField::date) || change.touches(campaign->id, CampaignField::universeID) ||
            change.touches(campaign->id, CampaignField::commonCredits))
            refresh();
    });
    connectSignal(this, context.manager->changed, [this](ManagerField field) {
        if (field == ManagerField::current || field == ManagerField::headers)
            refresh();
    });
    // Comes last because refresh() uses all the widgets made above and gives the salaries button
    // its text. It also calls the sources and possibly makeRow, so those must already work while
    // this constructor runs.
    refresh();
}

// Keeps one subscription, to the universe the source returns now. refresh() calls this each time,
// and the handler below itself calls refresh(), so the early return for an unchanged universe also
// avoids replacing the connection from inside its own callback.
void CampaignRosterSection::bindUniverse() {
    VelmariUniverse* universe = sources_.universe ? sources_.universe() : nullptr;
    if (universe == boundUniverse_)
        return;
    boundUniverse_ = universe;
    // The old connection is dropped before the null check, so losing the universe also ends the
    // subscription.
    universeConnection_ = {};
    if (!universe)
        return;
    universeConnection_ = universe->changed.connect([this](const UniverseChange& change) {
        if (!change.records(UniverseField::travellers).empty())
            refresh();  // a roster Traveller's skills, name, salary or cash may have changed
    });
}

// Works from the stored coverage_, so refresh() must have set it first; the salaries due are
// worked out anew here.
void CampaignRosterSection::refreshHeader() {
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    VelmariUniverse* universe = sources_.universe ? sources_.universe() : nullptr;
    // Zero stands in when there is no campaign or universe to compute from. The optional can also
    // come back empty from salariesDue, and the label and canPaySalaries both receive it in that
    // form.
    std::optional<std::int64_t> due = 0;
    if (campaign && universe)
        due = salariesDue(*campaign, *universe);
    salaries_->setText(QString::fromStdString(salariesDueLabel(due)));
    // The universe actions wait while the campaign's universe is not the open one.
    salaries_->setEnabled(campaign && universe && canPaySalaries(due));
    training_->setEnabled(campaign && universe);
    // Resetting needs only a campaign, so this button stays usable while the universe is loading
    // or missing.
    reset_->setEnabled(campaign != nullptr);
    addPlayer_->setEnabled(campaign && universe);
    const std::string caption = missingCrewRolesCaption(coverage_);
    missing_->setText(QString::fromStdString(caption));
    missing_->setVisible(!caption.empty());
}

void CampaignRosterSection::rebuildRows() {
    // Rows stay while the roster's Travellers and their order do, so a row being edited keeps its
    // fields; otherwise they are made again.
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    const std::vector<CampaignPlayer> roster = campaign ? campaign->players : std::vector<CampaignPlayer>{};
    std::vector<Uuid> order;
    // The positions are indices into the roster copy above, given in display order. For a roster
    // of B, A and positions 1, 0, the order becomes A, B.
    std::vector<std::size_t> positions = rosterRowOrder(roster);
    for (const std::size_t i : positions)
        order.push_back(roster[i].travellerID);
    // Compares Travellers only, so other changes to an entry don't remake its row. Two empty lists
    // also match, and the loop then has nothing to do.
    if (order == shownOrder_) {
        if (actions_.updateRow)
            for (QWidget* row : rowWidgets_)
                actions_.updateRow(row, coverage_);
        return;
    }
    shownOrder_ = std::move(order);
    // Deletion is deferred because the change that led here may have started in one of these rows,
    // whose code would still be on the call stack.
    for (QWidget* row : rowWidgets_)
        row->deleteLater();
    rowWidgets_.clear();
    if (!actions_.makeRow)
        return;
    // The factory may return null and that entry is skipped, so rowWidgets_ can be shorter than
    // shownOrder_; don't pair the two by index.
    for (const std::size_t i : positions)
        if (QWidget* row = actions_.makeRow(roster[i], coverage_, rows_)) {
            rowsLayout_->addWidget(row);
            rowWidgets_.push_back(row);
        }
}

void CampaignRosterSection::refresh() {
    bindUniverse();
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    VelmariUniverse* universe = sources_.universe ? sources_.universe() : nullptr;
    const RosterAvailability body = sources_.body ? sources_.body() : RosterAvailability::ready;
    coverage_ = campaign && universe ? crewCoverage(campaign->players, *universe) : CrewCoverage{};
    shown_ = body;
    if (body == RosterAvailability::ready && universe) {
        rebuildRows();
    } else {
        for (QWidget* row : rowWidgets_)
            row->deleteLater();
        rowWidgets_.clear();
        // Forgetting the order matters as much as dropping the rows: if A, B stayed here, the next
        // ready refresh with the same roster would take the unchanged path in rebuildRows() and
        // show no rows.
        shownOrder_.clear();
    }
    refreshHeader();
    // Loading and missing are tested before the empty roster, so a campaign without players still
    // shows that its universe is being read or can't be found.
    if (body == RosterAvailability::loading)
        bodies_->setCurrentWidget(loading_);
    else if (body == RosterAvailability::missing)
        bodies_->setCurrentWidget(missingUniverse_);
    else if (!campaign || campaign->players.empty())
        bodies_->setCurrentWidget(empty_);
    else
        bodies_->setCurrentWidget(rows_);
}

}  // namespace orv
