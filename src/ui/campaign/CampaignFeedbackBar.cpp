/*
 * Displays one message from the session's feedback history and lets the user move through it by an
 * offset, where 0 is the latest. The buttons keep no position of their own: a click hands the
 * session a new offset, and refresh() reads the offset, text and cheat sheet state back. The click
 * handlers do not call refresh(), so after construction it has to be called from outside the
 * class.
 */
#include "ui/campaign/CampaignFeedbackBar.h"

#include "core/campaign/screen/CampaignScreenRows.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace orv {

CampaignFeedbackBar::CampaignFeedbackBar(CampaignScreenSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("campaignFeedbackBar"));
    setMinimumWidth(340);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(7, 5, 7, 5);
    row->setSpacing(4);
    const QString stepHelp = toQString(kFeedbackStepHelp);
    older_ = iconToolButton("chevron.up", stepHelp, this);
    older_->setObjectName(QStringLiteral("feedbackOlder"));
    newer_ = iconToolButton("chevron.down", stepHelp, this);
    newer_->setObjectName(QStringLiteral("feedbackNewer"));
    latest_ = iconToolButton("arrow.uturn.backward", toQString(kFeedbackLatestHelp), this);
    latest_->setObjectName(QStringLiteral("feedbackLatest"));
    row->addWidget(older_);
    row->addWidget(newer_);
    row->addWidget(latest_);
    row->addSpacing(5);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("feedbackMessage"));
    message_->setWordWrap(true);
    // Plain text keeps markup characters in a message visible as typed.
    message_->setTextFormat(Qt::PlainText);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setAlignment(Qt::AlignCenter);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, Theme::color(ThemeColor::smallTitle));
    message_->setPalette(palette);
    row->addWidget(message_, 1);
    row->addSpacing(5);
    cheatSheet_ = iconToolButton("info.circle.text.page.fill", toQString(kCheatSheetHelp), this);
    cheatSheet_->setObjectName(QStringLiteral("feedbackCheatSheet"));
    cheatSheet_->setCheckable(true);
    row->addWidget(cheatSheet_);

    // Neither step checks its range here; the enabled states set in refresh() keep the offset
    // within bounds.
    connect(older_, &QToolButton::clicked, this,
            [this] { session_.setFeedbackOffset(session_.feedback().offset() + 1); });
    connect(newer_, &QToolButton::clicked, this,
            [this] { session_.setFeedbackOffset(session_.feedback().offset() - 1); });
    connect(latest_, &QToolButton::clicked, this, [this] { session_.setFeedbackOffset(0); });
    connect(cheatSheet_, &QToolButton::clicked, this, [this] { session_.toggleTravelCheatSheet(); });
    // Stays disabled until setScreenWidth() reports a width that allows it; refresh() sets only
    // the checked state.
    cheatSheet_->setEnabled(false);
    refresh();
}

void CampaignFeedbackBar::refresh() {
    const CampaignFeedback& feedback = session_.feedback();
    // With three messages in the history, "older" works at offsets 0, 1 and 2 and is disabled at
    // 3, so the offset may equal the length.
    const auto length = static_cast<std::int64_t>(feedback.history().size());
    older_->setEnabled(feedback.offset() < length);
    newer_->setEnabled(feedback.offset() > 0);
    latest_->setEnabled(feedback.offset() > 0);
    message_->setText(toQString(feedback.displayed()));
    // Brings the button in line with the session. setChecked() does not emit clicked, so this
    // cannot toggle the sheet again.
    cheatSheet_->setChecked(session_.showTravelCheatSheet());
}

void CampaignFeedbackBar::setScreenWidth(int width) { cheatSheet_->setEnabled(cheatSheetButtonEnabled(width)); }

void CampaignFeedbackBar::paintEvent(QPaintEvent*) { paintRoundedBackground(this, ThemeColor::groupLocationCampaign, 6); }

}  // namespace orv
