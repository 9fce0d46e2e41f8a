/*
 * Builds the whole row in its constructor from what the session holds at that moment: the
 * containers text, a "no total" label when the mail does not fit, and the accept button with its
 * menu. Nothing here updates the row later, so changed session state takes a new row to show. A
 * menu action passes its destination, or nullopt for the unspecified one, to the session's
 * acceptMail.
 */
#include "ui/trade/TradeMailRow.h"

#include "core/trade/screen/TradeBookingTexts.h"
#include "core/trade/screen/TradeMarketTexts.h"
#include "core/trade/screen/TradeSession.h"
#include "ui/app/QtText.h"
#include "ui/systems/TextStyles.h"
#include "ui/trade/TradeSectionParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace orv {

namespace {
namespace texts = TradeMarketTexts;
}

TradeMailRow::TradeMailRow(TradeSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("mailRow"));
    // With no market the row is built as for zero containers.
    const std::int64_t containers = session_.market() ? session_.market()->mailContainers : 0;
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(8);
    const QFont caption = textStyle::caption();
    text_ = tradeSection::text(toQString(mailLineText(containers)), caption, this);
    line->addWidget(text_);
    const bool fits = texts::mailFits(containers);
    if (!fits) {
        auto* none = tradeSection::text(toQString(kNoTotalText), caption, this, true);
        none->setObjectName(QStringLiteral("total"));
        line->addWidget(none);
    }

    accept_ = new QPushButton(toQString(texts::kAcceptMailFor), this);
    accept_->setFont(caption);
    // Both conditions are needed: with a campaign selected but containers that do not fit, the
    // menu stays out of reach.
    accept_->setEnabled(session_.selectedCampaign() != nullptr && fits);
    tradeSection::setFocusKey(accept_, QStringLiteral("mail"));
    auto* menu = new QMenu(accept_);
    for (const TradeDestination& candidate : session_.candidates()) {
        // A copy, because the action runs long after the loop and must not depend on an element of
        // the session's candidate list.
        const TradeWorldProfile destination = candidate.profile;
        // The name is the system's own; "&" would read as a shortcut mark.
        QString name = toQString(destination.systemName);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        menu->addAction(name, this, [this, destination] { session_.acceptMail(destination); });
    }
    menu->addSeparator();
    menu->addAction(toQString(texts::kUnspecifiedDestination), this, [this] { session_.acceptMail(std::nullopt); });
    accept_->setMenu(menu);
    // Room for the menu's arrow beside the text.
    accept_->setMinimumWidth(accept_->sizeHint().width() + accept_->fontMetrics().height());
    line->addWidget(accept_);
    line->addStretch(1);
}

}  // namespace orv
