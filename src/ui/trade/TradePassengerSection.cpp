/*
 * Shows the market's passenger offers as destination groups that open one by one, with a booking
 * button on each offer row. The widgets hold no state of their own: refresh reads the session,
 * updates the header and has the base class empty and refill the body through fill. Clicks only
 * call the session, and the display follows at the next refresh. Focus keys on the group headers
 * and booking buttons let the keyboard focus survive the refill.
 */
#include "ui/trade/TradePassengerSection.h"

#include "core/campaign/Campaign.h"
#include "core/trade/screen/TradeBookingTexts.h"
#include "core/trade/screen/TradeMarketTexts.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"
#include "ui/trade/TradeSectionKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {
namespace texts = TradeMarketTexts;
namespace part = tradeSection;

// Keeps one entry per offer in offer order, so two offers to the same world give its coordinates
// twice.
std::vector<GalacticCoordinates> destinationsOf(const std::vector<PassengerOffer>& offers) {
    std::vector<GalacticCoordinates> out;
    out.reserve(offers.size());
    for (const PassengerOffer& offer : offers)
        out.push_back(offer.destination);
    return out;
}
}  // namespace

// The toggle captures the constructor's parameter, since the base class is constructed before the
// session_ member is bound.
TradePassengerSection::TradePassengerSection(TradeSession& session, QWidget* parent)
    : TradeMarketSection(texts::kPassengersTitle, [&session] { session.setPassengersExpanded(!session.passengersExpanded()); },
                         parent),
      session_(session) {
    setObjectName(QStringLiteral("passengerSection"));
    refresh();
}

void TradePassengerSection::refresh() {
    const auto& market = session_.market();
    // Stands in for the offers when there is no market; it is declared here so that it outlives
    // the reference below.
    const std::vector<PassengerOffer> none;
    const auto& offers = market ? market->passengerOffers : none;
    const bool open = session_.passengersExpanded();
    showHeader(offers.size(), boundForFocus(destinationsOf(offers), session_.destinationFocus()), open);
    // Runs even when the section is closed, which empties the body. Capturing by reference is
    // enough because the list calls the function before rebuild returns.
    rebuild([&](QVBoxLayout* list) {
        if (open && market)
            fill(list);
    });
}

// Needs a market: it is dereferenced without a check, and refresh calls this only when there is
// one.
void TradePassengerSection::fill(QVBoxLayout* list) {
    const TradeMarket& market = *session_.market();
    if (market.passengerOffers.empty()) {
        auto* empty = part::text(toQString(texts::kNoPassengers), font(), body(), true);
        empty->setContentsMargins(0, 4, 0, 0);
        list->addWidget(empty);
        return;
    }
    const bool travellerScale = session_.universe().usesTravellerTechLevels();
    const ShipDesign* ship = session_.cachedShip() ? &*session_.cachedShip() : nullptr;
    const Campaign* campaign = session_.selectedCampaign();
    // No campaign gives nullopt, which the row total can tell apart from a campaign with 0
    // credits.
    const std::optional<std::int64_t> credits = campaign ? std::optional(campaign->commonCredits) : std::nullopt;
    for (const TradeDestination& candidate :
         destinationGroups(session_.candidates(), destinationsOf(market.passengerOffers))) {
        const GalacticCoordinates at = candidate.profile.coordinates;
        const std::vector<PassengerOffer> rows = passengerGroupRows(market.passengerOffers, at);
        // Decides both the chevron and whether the rows are built at all; a closed group consists
        // of its header alone.
        const bool groupOpen = session_.expandedPassengerWorlds().contains(at);

        auto* group = new QWidget(body());
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        part::DisclosureButton label = part::disclosureButton(groupOpen, 8, group);
        part::setFocusKey(label.button, part::worldKey("passengers", at));
        label.row->addWidget(part::text(toQString(destinationGroupTitle(candidate, travellerScale)), font(), label.button));
        if (withinOneJump(ship, candidate.parsecs))
            label.row->addWidget(part::symbolLabel("arrow.triangle.turn.up.right.diamond", toQString(texts::kOneJump),
                                                   part::greenText(), label.button));
        label.row->addWidget(part::text(toQString(countedText(static_cast<std::int64_t>(rows.size()), "offer")),
                                        part::smallCaption(), label.button, true));
        label.row->addStretch(1);
        // Sets the opposite of the state drawn here instead of flipping whatever the session
        // holds. A refresh during the click is no danger to the button, because the list deletes
        // its old widgets later.
        connect(label.button, &QPushButton::clicked, this,
                [this, at, groupOpen] { session_.setPassengerWorldExpanded(at, !groupOpen); });
        column->addWidget(label.button);

        if (groupOpen) {
            for (const PassengerOffer& offer : rows) {
                // Asked per passage class, so offers of the same class in different groups are
                // measured against the same capacity.
                const std::int64_t capacity = session_.passengerCapacity(offer.passageClass);
                const std::optional<std::int64_t> total = texts::passengerRowTotal(offer, capacity, credits);
                auto* row = new QWidget(group);
                row->setObjectName(QStringLiteral("passengerRow"));
                auto* line = new QHBoxLayout(row);
                line->setContentsMargins(12, 2, 0, 0);
                line->setSpacing(8);
                const QFont caption = textStyle::caption();
                auto* book = new QPushButton(toQString(texts::kBook), row);
                book->setFont(caption);
                // Booking needs a campaign, at least one free place and a total. With a capacity
                // of 0 the button is disabled and the capacity text turns orange; with 1 or more
                // that text is secondary and the button depends on the other two.
                book->setEnabled(campaign && capacity >= 1 && total);
                part::setFocusKey(book, part::idKey("book", offer.id));
                const TradeWorldProfile destination = candidate.profile;
                // Offer and destination are captured by value, because the row vector and the
                // candidate are gone by the time of a click.
                connect(book, &QPushButton::clicked, this,
                        [this, offer, destination] { session_.bookPassengers(offer, destination); });
                line->addWidget(book);
                line->addWidget(part::text(toQString(passageClassDisplayName(offer.passageClass)), caption, row, false, 120));
                line->addWidget(part::text(toQString(texts::paxText(offer.count)), caption, row, false, 70));
                auto* each = part::text(toQString(texts::creditsEachText(offer.creditsEach)), caption, row, false, 100);
                each->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                line->addWidget(each);
                auto* sum = part::text(toQString(texts::rowTotalText(total)), caption, row, true, 100);
                sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                sum->setObjectName(QStringLiteral("total"));
                line->addWidget(sum);
                auto* room = part::text(toQString(passengerCapacityText(ship != nullptr, capacity)), caption, row,
                                        capacity >= 1, 170);
                room->setObjectName(QStringLiteral("capacity"));
                room->setIndent(8);
                if (capacity < 1)
                    part::setTextColor(room, Theme::orange());
                line->addWidget(room);
                line->addStretch(1);
                column->addWidget(row);
            }
        }
        list->addWidget(group);
    }
}

}  // namespace orv
