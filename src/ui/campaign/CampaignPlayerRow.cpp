/*
 * Shows one traveller of a campaign's roster as a clickable header over an optional panel with the
 * traveller's details or editor and the finance controls. Data flows one way: a button calls the
 * session or the owner, a signal from the session, the store or the universe leads to refresh(),
 * and that writes a fresh view into the widgets. build() makes the fixed widgets once, while the
 * detail view and editor are made when needed and replace each other. setEditing() keeps the
 * session's editing flag and the visible one of the two in agreement. Opening and closing is left
 * to the owner, through onToggle and setShowInfo().
 */
#include "ui/campaign/CampaignPlayerRow.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ElidedText.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/Theme.h"
#include "ui/campaign/BankTransferSheet.h"
#include "ui/campaign/MonthsOwedBadge.h"
#include "ui/campaign/RowSurface.h"
#include "ui/travellers/TravellerDetailView.h"
#include "ui/travellers/TravellerEditingView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// Gives the order of the buttons on screen. Storage goes by the enumerator's value instead, so
// reordering this list moves buttons without mixing up their badges.
constexpr FinanceAction kActions[] = {FinanceAction::receivePension, FinanceAction::payMonthlyPayment,
                                      FinanceAction::payLivingExpenses, FinanceAction::paySalary,
                                      FinanceAction::payOffDebt};

QString actionTitle(FinanceAction action) {
    switch (action) {
    case FinanceAction::receivePension: return QStringLiteral("Receive Pension");
    case FinanceAction::payMonthlyPayment: return QStringLiteral("Pay Monthly Payment");
    case FinanceAction::payLivingExpenses: return QStringLiteral("Pay Living Expenses");
    case FinanceAction::paySalary: return QStringLiteral("Pay Salary");
    case FinanceAction::payOffDebt: return QStringLiteral("Pay Off Debt");
    }
    // Reached only by a value outside the enumerators. Having no default case lets compilers warn
    // when a new action lacks a title.
    return {};
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* secondary(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QFont scaled(QFont font, qreal factor) {
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QPushButton* smallButton(const QString& text) {
    auto* button = new QPushButton(text);
    // Otherwise Enter pressed inside an enclosing dialog could click one of these buttons.
    button->setAutoDefault(false);
    return button;
}

// The roles line: labels joined by ", " and ended by ".", the best in the roster in bold.
QString rolesText(const std::vector<CrewRoleLabel>& labels) {
    if (labels.empty())
        return {};
    QString text;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        // The label is shown as rich text, so it is escaped first: an ampersand or angle bracket
        // in a role's name must appear as typed and not be read as markup.
        const QString label = toQString(labels[i].label).toHtmlEscaped();
        text += labels[i].bold ? QStringLiteral("<b>%1</b>").arg(label) : label;
    }
    // A bold Pilot followed by a plain Gunner reads "Pilot, Gunner." with only the first word
    // bold. No roles give an empty text, without the full stop.
    return text + QStringLiteral(".");
}

}  // namespace

CampaignPlayerRow::CampaignPlayerRow(AppContext& context, const Uuid& campaignID, const Uuid& travellerID,
                                     QWidget* parent)
    : QWidget(parent), context_(context) {
    session_ = std::make_unique<PlayerRowSession>(PlayerRowSession::Services{context.gamemastering, context.manager},
                                                  campaignID, travellerID);
    build();
}

CampaignPlayerRow::~CampaignPlayerRow() = default;

void CampaignPlayerRow::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // The header: one click target, the remove button apart.
    auto* header = new RowSurface;
    header_ = header;
    // Children without a font of their own inherit this one, so both names are drawn at 1.4 times
    // the row's size.
    header->setFont(scaled(font(), 1.4));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(4, 4, 4, 4);
    playerName_ = new ElidedText;
    playerName_->setForegroundRole(QPalette::PlaceholderText);
    playerName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    playerName_->setFixedWidth(150);
    line->addWidget(playerName_, 0, Qt::AlignTop);
    missing_ = new QLabel(QStringLiteral("Missing Traveller"));
    missing_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Theme::red().name()));
    line->addWidget(missing_, 0, Qt::AlignTop);
    travellerColumn_ = new QWidget;
    travellerColumn_->setFixedWidth(220);
    auto* names = new QVBoxLayout(travellerColumn_);
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(1);
    travellerName_ = new ElidedText;
    subtitle_ = new ElidedText;
    subtitle_->setForegroundRole(QPalette::PlaceholderText);
    // Scaled from the row's font, not the header's: with a row at 10 points the subtitle gets 8.5,
    // not 0.85 of 14.
    subtitle_->setFont(scaled(font(), 0.85));
    names->addWidget(travellerName_);
    names->addWidget(subtitle_);
    line->addWidget(travellerColumn_, 0, Qt::AlignTop);
    roles_ = secondary();
    roles_->setTextFormat(Qt::RichText);
    roles_->setWordWrap(true);
    line->addWidget(roles_, 1, Qt::AlignTop);
    remove_ = new QToolButton;
    remove_->setIcon(Icons::icon("person.badge.minus", palette().color(QPalette::PlaceholderText)));
    remove_->setText(QStringLiteral("Remove"));
    remove_->setAutoRaise(true);
    remove_->setToolTip(QStringLiteral("Remove from this campaign's roster (the Traveller itself isn't deleted)."));
    remove_->setAccessibleName(QStringLiteral("Remove from Roster"));
    connect(remove_, &QToolButton::clicked, this, [this] {
        // The owner sets this callback and may leave it empty. The row does not remove itself.
        if (onRemove)
            onRemove();
    });
    line->addWidget(remove_, 0, Qt::AlignTop);
    chevron_ = new QLabel;
    line->addWidget(chevron_, 0, Qt::AlignTop);
    // These children would otherwise take the mouse press before the header does. The remove
    // button is left out so that it keeps its own clicks.
    for (QWidget* w : {static_cast<QWidget*>(playerName_), static_cast<QWidget*>(missing_),
                       static_cast<QWidget*>(travellerColumn_), static_cast<QWidget*>(roles_),
                       static_cast<QWidget*>(chevron_)})
        RowSurface::passClicks(w);
    // The click only asks; the row opens or closes when the owner answers with setShowInfo(), so
    // the owner can decide which rows are open.
    header->onClick = [this] {
        if (onToggle)
            onToggle();
    };
    column->addWidget(header);

    // What an open slot shows.
    info_ = new QWidget;
    auto* info = new QVBoxLayout(info_);
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(8);
    info->addWidget(divider());
    missingInfo_ = secondary(toQString(kMissingTravellerText));
    info->addWidget(missingInfo_);
    // An empty holder at a fixed place in the panel. showTravellerView() puts the detail view or
    // the editor into it, so swapping them does not disturb the widgets around it.
    traveller_ = new QWidget;
    auto* travellerLayout = new QVBoxLayout(traveller_);
    travellerLayout->setContentsMargins(0, 0, 0, 0);
    info->addWidget(traveller_);
    // Must run before the next line, because it is what creates finance_.
    buildFinance();
    info->addWidget(finance_);
    column->addWidget(info_);

    sessionChanged_ = session_->changed.connect([this] { refresh(); });
    if (context_.gamemastering)
        storeChanged_ = context_.gamemastering->changed.connect([this](const CampaignChange& change) {
            const Uuid& id = session_->campaignID();
            // Other changes to the campaign, such as its notes, do not rebuild the view.
            if (change.touches(id, CampaignField::players) || change.touches(id, CampaignField::date))
                refresh();
        });
    watchUniverse();
    // Comes after buildFinance(), since refresh() writes to the finance widgets as well.
    refresh();
}

void CampaignPlayerRow::buildFinance() {
    auto* box = new RoundedBox(ThemeColor::sectorBackground, 10);
    finance_ = box;
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(8);

    // Two groups side by side when they fit, else one under the other.
    auto* controls = new QWidget;
    auto* flow = new FlowLayout(controls, 16, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    auto* money = new QWidget;
    auto* moneyRow = new QHBoxLayout(money);
    moneyRow->setContentsMargins(0, 0, 0, 0);
    moneyRow->setSpacing(4);
    for (const FinanceAction action : kActions) {
        auto* button = smallButton(actionTitle(action));
        // Indexed by the enumerator's value, as badges_ is, so the array must have room for the
        // highest action.
        buttons_[static_cast<std::size_t>(action)] = button;
        connect(button, &QPushButton::clicked, this, [this, action] { session_->act(action); });
        // Button and badge share one widget, so that refresh() can hide the salary pair with a
        // single call.
        auto* item = new QWidget;
        auto* itemRow = new QHBoxLayout(item);
        itemRow->setContentsMargins(0, 0, 0, 0);
        itemRow->setSpacing(4);
        itemRow->addWidget(button);
        // Paying off a debt has no count of months owed, so it gets no badge, and badge() gives
        // null for it.
        if (action != FinanceAction::payOffDebt)
            badges_[static_cast<std::size_t>(action)] = new MonthsOwedBadge(item);
        if (auto* b = badge(action))
            itemRow->addWidget(b);
        moneyRow->addWidget(item);
        if (action == FinanceAction::paySalary)
            salaryItem_ = item;
    }
    flow->addWidget(money);
    auto* other = new QWidget;
    auto* otherRow = new QHBoxLayout(other);
    otherRow->setContentsMargins(0, 0, 0, 0);
    otherRow->setSpacing(8);
    bank_ = smallButton(QStringLiteral("Cash \u21c4 Bank"));
    bank_->setAccessibleName(QStringLiteral("Cash and Bank"));
    connect(bank_, &QPushButton::clicked, this, [this] { openBankTransfer(); });
    reset_ = smallButton(QStringLiteral("Reset Trackers"));
    connect(reset_, &QPushButton::clicked, this, [this] { session_->resetTrackers(); });
    otherRow->addWidget(bank_);
    otherRow->addWidget(reset_);
    flow->addWidget(other);
    layout->addWidget(controls);

    auto* caption = secondary(QStringLiteral("Reset clears all months-owed counters above, without paying them out."));
    caption->setFont(scaled(font(), 0.8));
    caption->setWordWrap(true);
    caption->setContentsMargins(10, 0, 0, 0);
    layout->addWidget(caption);
    message_ = new QLabel;
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Theme::color(ThemeColor::errorText).name()));
    layout->addWidget(message_);

    // The EDU check that ends a study period.
    study_ = new QWidget;
    auto* study = new QVBoxLayout(study_);
    study->setContentsMargins(0, 0, 0, 0);
    study->addWidget(divider());
    auto* prompt = new QHBoxLayout;
    prompt->setSpacing(6);
    auto* warning = new QLabel;
    const QIcon icon = Icons::icon("exclamationmark.triangle.fill", Theme::orange());
    // A null icon leaves the label without a picture; the text beside it still carries the
    // message.
    if (!icon.isNull())
        warning->setPixmap(icon.pixmap(fontMetrics().height(), fontMetrics().height()));
    auto* complete = new QLabel(QStringLiteral("Study Period complete \u2014 roll EDU 8+"));
    complete->setFont(scaled(font(), 0.8));
    complete->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Theme::orange().name()));
    passed_ = smallButton(QStringLiteral("Passed"));
    failed_ = smallButton(QStringLiteral("Failed"));
    connect(passed_, &QPushButton::clicked, this, [this] { session_->studyPeriodPassed(); });
    connect(failed_, &QPushButton::clicked, this, [this] { session_->studyPeriodFailed(); });
    for (QWidget* w : {static_cast<QWidget*>(warning), static_cast<QWidget*>(complete), static_cast<QWidget*>(passed_),
                       static_cast<QWidget*>(failed_)})
        prompt->addWidget(w);
    prompt->addStretch(1);
    study->addLayout(prompt);
    auto* note = secondary(QStringLiteral("(Athletics rolls STR/DEX/END instead; Jack-of-all-Trades can't be trained.)"));
    note->setFont(scaled(font(), 0.8));
    note->setWordWrap(true);
    study->addWidget(note);
    layout->addWidget(study_);
}

// Null when no sheet is open. The sheet deletes itself on closing, so sheet_ has to be a pointer
// that clears itself with its object.
BankTransferSheet* CampaignPlayerRow::bankSheet() const { return sheet_.data(); }

MonthsOwedBadge* CampaignPlayerRow::badge(FinanceAction action) const {
    const auto i = static_cast<std::size_t>(action);
    // An action whose value lies past the array simply has no badge, so callers must test for
    // null.
    return i < badges_.size() ? badges_[i] : nullptr;
}

void CampaignPlayerRow::setCrewRoles(std::map<CrewRole, std::vector<RoleAssignment>> roles) {
    // Kept in the row because each later refresh() needs the roles again to build the view.
    crewRoles_ = std::move(roles);
    refresh();
}

void CampaignPlayerRow::setShowInfo(bool show) {
    if (showInfo_ == show)
        return;
    // Set before setEditing(false), which reads it: with the row already marked closed, an open
    // editor is dropped and no detail view is built in its place.
    showInfo_ = show;
    if (!show)
        setEditing(false);
    refresh();
}

void CampaignPlayerRow::setNameWidth(int width) { playerName_->setFixedWidth(width); }

void CampaignPlayerRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the row reappears, for instance after scrolling or a tab
    // change. The flag limits the session's shown() to the first one.
    if (started_)
        return;
    started_ = true;
    session_->shown();
}

void CampaignPlayerRow::watchUniverse() {
    const auto universe = context_.manager ? context_.manager->current() : nullptr;
    if (!universe)
        return;
    universeChanged_ = universe->changed.connect([this](const UniverseChange& change) {
        // The universe reports changes to any record, so those that leave this row's traveller
        // alone are dropped here.
        if (!change.records(UniverseField::travellers).touches(session_->travellerID()))
            return;
        refresh();
        // refresh() leaves an existing detail view as it is, so its contents are renewed
        // separately. The test comes after that call because refresh() drops the view when the
        // traveller is missing. An open editor is not touched, which keeps the user's input.
        if (detail_)
            detail_->refresh();
    });
}

void CampaignPlayerRow::refresh() {
    // One view is taken for the whole pass, so the parts of the row agree with each other.
    const PlayerRowView view = session_->view(crewRoles_);
    playerName_->setText(view.playerName);
    missing_->setVisible(view.missing);
    travellerColumn_->setVisible(!view.missing);
    roles_->setVisible(!view.missing);
    travellerName_->setText(view.travellerName);
    subtitle_->setText(view.subtitle);
    roles_->setText(rolesText(view.roles));
    const QColor dim = palette().color(QPalette::PlaceholderText);
    const QIcon chevron = Icons::icon(showInfo_ ? "chevron.up" : "chevron.down", dim);
    if (!chevron.isNull())
        chevron_->setPixmap(chevron.pixmap(fontMetrics().height(), fontMetrics().height()));

    info_->setVisible(showInfo_);
    missingInfo_->setVisible(view.missing);
    traveller_->setVisible(!view.missing);
    finance_->setVisible(!view.missing);
    // A transfer needs the traveller, so an open sheet is closed once the traveller is missing.
    if (view.missing && sheet_)
        sheet_->close();
    // Dropped before setEditing(false) below, which then finds no editor and only has to clear the
    // session's flag.
    if (view.missing)
        dropTravellerView();
    // A closed or missing row stops here. The finance widgets keep their old values while hidden
    // and are brought up to date by the refresh that opens the row.
    if (!showInfo_ || view.missing) {
        setEditing(false);
        return;
    }
    // Built on first opening, so closed rows do not pay for a detail view. Closing the row keeps
    // that view, and opening it again reuses it.
    if (!detail_ && !editor_)
        showTravellerView();
    finance_->setEnabled(view.financeEnabled);
    // Each slot is used without a null test, so buildFinance() must have filled them all, and
    // view.owed must follow the same order. A new action with a badge needs both.
    for (std::size_t i = 0; i < badges_.size(); ++i)
        badges_[i]->setCount(view.owed[i]);
    salaryItem_->setVisible(view.npc);
    message_->setText(toQString(session_->message()));
    message_->setVisible(!session_->message().empty());
    study_->setVisible(view.pendingEDUCheck);
}

void CampaignPlayerRow::dropTravellerView() {
    for (QWidget* w : {static_cast<QWidget*>(detail_), static_cast<QWidget*>(editor_)})
        if (w) {
            // Deletion waits for the event loop, so the old view is hidden at once to keep it from
            // showing beside its replacement.
            w->hide();
            w->deleteLater();  // its own slot may be running (the editor's Save and Cancel)
        }
    // Cleared right away although the widgets still exist for a moment: refresh() and setEditing()
    // take a null pointer to mean that nothing is shown.
    detail_ = nullptr;
    editor_ = nullptr;
}

void CampaignPlayerRow::showTravellerView() {
    auto* layout = traveller_->layout();
    dropTravellerView();
    // The session's flag picks the widget, so it must be set before this method is called, as
    // setEditing() does.
    if (session_->editingTraveller()) {
        editor_ = new TravellerEditingView(
            context_, std::optional<Uuid>(session_->travellerID()), [this](const Traveller&) { setEditing(false); },
            [this] { setEditing(false); });
        // Adds 200 to the editor's preferred height, up to a limit of 560: a hint of 300 gives
        // 500, while 400 would give 600 and is held at 560.
        editor_->setMinimumHeight(std::min(560, editor_->sizeHint().height() + 200));
        layout->addWidget(editor_);
    } else {
        detail_ = new TravellerDetailView(context_, session_->detailBinding(), [this] { setEditing(true); });
        layout->addWidget(detail_);
    }
}

void CampaignPlayerRow::setEditing(bool editing) {
    // Returns only when both the flag and the widget already match the request. If the flag says
    // editing but no editor exists, the call goes on and builds one. It also makes the repeated
    // setEditing(false) from refresh() harmless.
    if (session_->editingTraveller() == editing && (editing ? editor_ != nullptr : editor_ == nullptr))
        return;
    session_->setEditingTraveller(editing);
    // Only the missing mark is read here, so the view is asked for without crew roles.
    if (showInfo_ && !session_->view({}).missing)
        showTravellerView();
    else if (editor_)
        dropTravellerView();
    // The widget that had the focus has just been dropped, so the focus moves to its replacement:
    // the editor, or the Edit button when editing ends.
    if (editing && editor_)
        editor_->setFocus();
    else if (detail_ && detail_->editButton())
        detail_->editButton()->setFocus();
}

void CampaignPlayerRow::openBankTransfer() {
    const auto universe = context_.manager ? context_.manager->current() : nullptr;
    // No transfer without a universe, while the traveller is being edited, or when the universe no
    // longer holds the traveller.
    if (!universe || session_->editingTraveller() || !universe->find<Traveller>(session_->travellerID()))
        return;
    // One sheet per row: a second click brings the open one to the front.
    if (sheet_) {
        sheet_->raise();
        sheet_->activateWindow();
        return;
    }
    sheet_ = new BankTransferSheet(*universe, session_->travellerID(), this);
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once instead of waiting for the sheet to close, so the sheet has to live
    // on the heap and delete itself. As a child of the row it also goes when the row does.
    sheet_->open();
}

}  // namespace orv
