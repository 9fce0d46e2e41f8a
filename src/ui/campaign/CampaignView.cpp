/*
 * Builds the campaign screen as one scrolling column and keeps it in step with the
 * CampaignScreenSession it owns. A press on a section toggle goes to the session, and the
 * session's changed signal comes back to apply, which chooses between refreshHeader, refreshRows
 * and the feedback bar's own refresh. Construction has a fixed order: the session appears, the
 * frame's widgets are made, the signal is connected, the parts fill the slots, and then header and
 * rows are drawn once. On destruction the widgets go before the session.
 */
#include "ui/campaign/CampaignView.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignScreenRows.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "ui/app/AppContext.h"
#include "ui/app/ElidedText.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/campaign/CampaignFeedbackBar.h"
#include "ui/campaign/CampaignLine.h"
#include "ui/campaign/CampaignPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <array>

namespace orv {

namespace {

// The sections whose toggles refreshRows redraws. One left out here would keep a button without
// text and with stale visibility.
constexpr std::array kSections = {CampaignSection::description, CampaignSection::controls, CampaignSection::players,
                                  CampaignSection::notes};

// A flat bar across the width, below its section, that hides or shows it.
class SectionToggle : public QPushButton {
public:
    explicit SectionToggle(QWidget* parent) : QPushButton(parent) {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        setFont(small);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The inner block ends this painter before the base class paints: Qt allows only one
            // active painter on a widget at a time. The bar goes first so that the button's text
            // lands on top of it.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ThemeColor::sectorBackground));
            painter.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        QPushButton::paintEvent(event);
    }
};

// A row whose content goes into `slot`.
QWidget* slotRow(QWidget* parent, QVBoxLayout*& slot, const char* name) {
    // `slot` is a reference to the caller's pointer, so the call both returns the row and sets the
    // member that the slot accessor hands out. The row owns the layout, so the pointer is good for
    // as long as the row lives.
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    slot = new QVBoxLayout(row);
    slot->setContentsMargins(0, 0, 0, 0);
    slot->setSpacing(8);
    return row;
}

}  // namespace

CampaignView::CampaignView(AppContext& context, const CampaignViewSetup& setup, QWidget* parent)
    : QScrollArea(parent),
      context_(context),
      session_(std::make_unique<CampaignScreenSession>(*context.manager, *context.gamemastering, context.shipDesigns,
                                                       *context.settings, setup.migration)) {
    setObjectName(QStringLiteral("campaignView"));
    setFrameShape(QFrame::NoFrame);
    // The content grows with the viewport, which gives the stretch further down some spare height
    // to take up.
    setWidgetResizable(true);
    // Rows too wide for a narrow window scroll rather than being cut off.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget(this);
    // The screen's colour reaches every edge of the area.
    QPalette backdrop = content->palette();
    backdrop.setColor(QPalette::Window, Theme::color(ThemeColor::sidebarBackground));
    content->setPalette(backdrop);
    content->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 56);
    column->setSpacing(10);

    // This runs before changed is connected, so nothing it alters reaches apply while the widgets
    // are still missing. The widgets below are then built on a session that has already appeared.
    session_->appear();

    picker_ = new CampaignPicker(*session_, content);
    column->addWidget(picker_);
    prompt_ = new QLabel(content);
    prompt_->setObjectName(QStringLiteral("campaignPrompt"));
    prompt_->setFont(Theme::titleFont(18));
    column->addWidget(prompt_);
    line_ = new CampaignLine(*session_, context_, content);
    column->addWidget(line_);

    descriptionRow_ = new QWidget(content);
    auto* description = new QVBoxLayout(descriptionRow_);
    description->setContentsMargins(0, 0, 0, 0);
    description_ = new MarkdownLabel(descriptionRow_);
    description_->setObjectName(QStringLiteral("campaignDescription"));
    description_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                          Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QFont title3 = description_->font();
    title3.setPointSizeF(title3.pointSizeF() * 1.25);
    description_->setFont(title3);
    description->addWidget(description_);
    column->addWidget(descriptionRow_);

    // Makes the toggle for one section and files it under the section's number. All four must be
    // added before the first refreshRows, which dereferences each entry. The press only tells the
    // session; the button's new text comes later, through apply and refreshRows.
    auto addToggle = [&](CampaignSection section) {
        auto* toggle = new SectionToggle(content);
        toggle->setObjectName(toQString(campaignSectionKey(section)));
        connect(toggle, &QPushButton::clicked, this, [this, section] { session_->toggle(section); });
        toggles_[static_cast<int>(section)] = toggle;
        return toggle;
    };
    column->addWidget(addToggle(CampaignSection::description));

    feedbackRow_ = new QWidget(content);
    auto* feedback = new QHBoxLayout(feedbackRow_);
    feedback->setContentsMargins(0, 0, 0, 0);
    feedback_ = new CampaignFeedbackBar(*session_, feedbackRow_);
    feedback->addWidget(feedback_);
    column->addWidget(feedbackRow_);

    controlsRow_ = slotRow(content, controlsSlot_, "campaignControlsRow");
    column->addWidget(controlsRow_);
    column->addWidget(addToggle(CampaignSection::controls));
    playersRow_ = slotRow(content, rosterSlot_, "campaignPlayersRow");
    column->addWidget(playersRow_);
    column->addWidget(addToggle(CampaignSection::players));
    notesRow_ = slotRow(content, notesSlot_, "campaignNotesRow");
    column->addWidget(notesRow_);
    // In a tall window the stretch takes the spare height, so the notes toggle and the campaign
    // buttons stay at the bottom while the rows above keep together.
    column->addStretch(1);
    column->addWidget(addToggle(CampaignSection::notes));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    newCampaign_ = new QPushButton(toQString(kNewCampaignTitle), content);
    newCampaign_->setObjectName(QStringLiteral("newCampaignButton"));
    importBackup_ = new QPushButton(toQString(kImportBackupTitle), content);
    importBackup_->setObjectName(QStringLiteral("importBackupButton"));
    deleteCampaign_ = new QPushButton(toQString(kDeleteCampaignTitle), content);
    deleteCampaign_->setObjectName(QStringLiteral("deleteCampaignButton"));
    QPalette destructive = deleteCampaign_->palette();
    destructive.setColor(QPalette::ButtonText, Theme::red());
    deleteCampaign_->setPalette(destructive);
    buttons->addWidget(newCampaign_);
    buttons->addWidget(importBackup_);
    buttons->addStretch(1);
    buttons->addWidget(deleteCampaign_);
    column->addLayout(buttons);

    setWidget(content);

    // Connected once every widget that apply touches exists, and before the parts run, so a change
    // that a part causes is already handled. The two refreshes at the end draw the first state
    // whether or not a change came.
    connectSignal(this, session_->changed, [this](const CampaignScreenChange& change) { apply(change); });
    for (const CampaignViewPart& part : setup.parts)
        part(*this);
    refreshHeader();
    refreshRows();
}

// Members are destroyed before the QScrollArea base deletes its child widgets, so without this
// step session_ would be gone while the picker, line and feedback bar still referred to it.
// takeWidget hands over ownership of the content, hence the delete.
CampaignView::~CampaignView() {
    // The parts' widgets hold on to the session: they go first.
    delete takeWidget();
}

QHBoxLayout* CampaignView::campaignLineSlot() const { return line_->slot(); }

// The tests are independent, so one change may run several refreshes. A change holding only
// `switches` skips the header but redraws the rows and the feedback bar; one holding only `ship`
// redraws the header alone.
void CampaignView::apply(const CampaignScreenChange& change) {
    if (change.containsAny({CampaignScreenField::campaign, CampaignScreenField::ship}))
        refreshHeader();
    if (change.containsAny({CampaignScreenField::campaign, CampaignScreenField::switches}))
        refreshRows();
    if (change.containsAny({CampaignScreenField::feedback, CampaignScreenField::switches}))
        feedback_->refresh();
}

// Redraws what depends on the selected campaign. With none selected the prompt takes the line's
// place, the line is not refreshed, and the description is emptied and hidden.
void CampaignView::refreshHeader() {
    picker_->refresh();
    const Campaign* campaign = session_->selectedCampaign();
    const bool any = !session_->campaigns().campaigns().empty();
    prompt_->setText(toQString(campaignHeaderPrompt(any)));
    prompt_->setVisible(!campaign);
    line_->setVisible(campaign);
    if (campaign)
        line_->refresh();
    const QString text = campaign ? toQString(campaign->description) : QString();
    // A ship change lands here too; the comparison keeps an unchanged description from being set
    // again.
    if (description_->markdown() != text)
        description_->setMarkdown(text);
    // This hides the label for an empty text, while refreshRows hides the row around it. Using two
    // widgets keeps either refresh from undoing the other's choice.
    description_->setVisible(!text.isEmpty());
}

void CampaignView::refreshRows() {
    const bool any = !session_->campaigns().campaigns().empty();
    const bool selected = session_->selectedCampaign() != nullptr;
    const CampaignScreenRows rows = campaignScreenRows(any, selected, campaignSwitches(*session_));
    picker_->setVisible(rows.picker);
    descriptionRow_->setVisible(rows.description);
    feedbackRow_->setVisible(rows.feedback);
    controlsRow_->setVisible(rows.controls);
    playersRow_->setVisible(rows.players);
    notesRow_->setVisible(rows.notes);
    // Read by the section's number, so the entries must stand in the order of the CampaignSection
    // values: description, controls, players, notes. The notes toggle has no condition and stays
    // visible even without a campaign.
    const bool togglesShown[] = {rows.descriptionToggle, rows.controlsToggle, rows.playersToggle, true};
    for (CampaignSection section : kSections) {
        QPushButton* toggle = toggles_[static_cast<int>(section)];
        toggle->setText(toQString(campaignSectionToggleText(section, session_->isShown(section))));
        toggle->setVisible(togglesShown[static_cast<int>(section)]);
    }
    deleteCampaign_->setVisible(rows.deleteButton);
}

// QAbstractScrollArea passes on the viewport's resize events here, so the width given to the
// feedback bar is that of the visible area, without the frame or a vertical scroll bar that takes
// up room.
void CampaignView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    feedback_->setScreenWidth(event->size().width());
}

}  // namespace orv
