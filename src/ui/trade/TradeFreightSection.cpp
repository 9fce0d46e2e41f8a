/*
 * Builds the freight part of the market area from the session. refresh() updates the header and
 * then rebuilds the body, which fill() populates only when the section is open and there is a
 * market; fill() calls addGroup() for each destination group. Clicks go to the session alone: it
 * holds which groups are open, and the widgets show a change at the next refresh().
 */
#include "ui/trade/TradeFreightSection.h"

#include "core/trade/screen/TradeBookingTexts.h"
#include "core/trade/screen/TradeMarketTexts.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"
#include "ui/trade/TradeMailRow.h"
#include "ui/trade/TradeSectionKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {
namespace texts = TradeMarketTexts;
namespace part = tradeSection;

// One entry per lot, in lot order and with repeats: lots bound for A, B and A give A, B, A.
std::vector<GalacticCoordinates> destinationsOf(const std::vector<FreightLot>& lots) {
    std::vector<GalacticCoordinates> out;
    out.reserve(lots.size());
    for (const FreightLot& lot : lots)
        out.push_back(lot.destination);
    return out;
}
}  // namespace

// The toggle captures the parameter and not session_, because the base class is constructed before
// this class's members. The session must outlive the section.
TradeFreightSection::TradeFreightSection(TradeSession& session, QWidget* parent)
    : TradeMarketSection(texts::kFreightTitle, [&session] { session.setFreightExpanded(!session.freightExpanded()); },
                         parent),
      session_(session) {
    setObjectName(QStringLiteral("freightSection"));
    refresh();
}

void TradeFreightSection::refresh() {
    const auto& market = session_.market();
    // Gives `lots` something to refer to when there is no market, so the header can be filled the
    // same way with a count of 0. It has to live as long as that reference.
    const std::vector<FreightLot> none;
    const auto& lots = market ? market->freightLots : none;
    const bool open = session_.freightExpanded();
    showHeader(lots.size(), boundForFocus(destinationsOf(lots), session_.destinationFocus()), open);
    // Only fill() sets it again, so a closed section, a missing market or one without mail leaves
    // mailRow() null and not pointing at an earlier row.
    mail_ = nullptr;
    rebuild([&](QVBoxLayout* list) {
        if (open && market)
            fill(list);
    });
}

void TradeFreightSection::fill(QVBoxLayout* list) {
    // Needs a market: refresh() checks for one before it calls here.
    const TradeMarket& market = *session_.market();
    if (market.mailContainers >= 1) {
        mail_ = new TradeMailRow(session_, body());
        list->addWidget(mail_);
    }
    // With no lots the note ends the body, so neither groups nor the cargo space line follow; a
    // mail row added above stays.
    if (market.freightLots.empty()) {
        auto* empty = part::text(toQString(texts::kNoFreight), font(), body(), true);
        empty->setContentsMargins(0, 4, 0, 0);
        list->addWidget(empty);
        return;
    }
    const bool travellerScale = session_.universe().usesTravellerTechLevels();
    for (const TradeDestination& candidate : destinationGroups(session_.candidates(), destinationsOf(market.freightLots)))
        addGroup(list, candidate, travellerScale);
    if (const auto& ship = session_.cachedShip()) {
        auto* space = part::text(toQString(cargoSpaceLineText(hullFreeTons(*ship), offeredFreightTons(market.freightLots))),
                                 part::smallCaption(), body(), true);
        space->setObjectName(QStringLiteral("cargoSpaceLine"));
        space->setContentsMargins(0, 4, 0, 0);
        list->addWidget(space);
    }
}

// Adds one destination's header and, when its world is among the session's expanded ones, a row
// for each of its lots. The header with its lot count appears either way.
void TradeFreightSection::addGroup(QVBoxLayout* list, const TradeDestination& candidate, bool travellerScale) {
    const GalacticCoordinates at = candidate.profile.coordinates;
    const std::vector<FreightLot> rows = freightGroupRows(session_.market()->freightLots, at);
    const bool groupOpen = session_.expandedFreightWorlds().contains(at);
    const bool hasShip = session_.cachedShip().has_value();
    const bool campaign = session_.selectedCampaign() != nullptr;

    auto* group = new QWidget(body());
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    part::DisclosureButton label = part::disclosureButton(groupOpen, 8, group);
    part::setFocusKey(label.button, part::worldKey("freight", at));
    label.row->addWidget(part::text(toQString(destinationGroupTitle(candidate, travellerScale)), font(), label.button));
    label.row->addWidget(part::text(toQString(countedText(static_cast<std::int64_t>(rows.size()), "lot")),
                                    part::smallCaption(), label.button, true));
    label.row->addStretch(1);
    // Captures copies, as `candidate` is gone by the time of a click. groupOpen is the state this
    // button was built with, so a click asks for its opposite; the rebuilt group gets a new button
    // with the new state.
    connect(label.button, &QPushButton::clicked, this,
            [this, at, groupOpen] { session_.setFreightWorldExpanded(at, !groupOpen); });
    column->addWidget(label.button);

    if (groupOpen) {
        const QFont caption = textStyle::caption();
        for (const FreightLot& lot : rows) {
            const bool fits = session_.freightLotFits(lot);
            // Can be empty, in which case the row still appears but Accept stays disabled.
            const std::optional<std::int64_t> total = bookingTotal(lot.tons, lot.creditsPerTon);
            auto* row = new QWidget(group);
            row->setObjectName(QStringLiteral("freightRow"));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(12, 2, 0, 0);
            line->setSpacing(8);
            auto* accept = new QPushButton(toQString(texts::kAccept), row);
            accept->setFont(caption);
            // All three must hold: a selected campaign, room for the lot, and a total. A lot that
            // fits, viewed with no campaign selected, can be read but not accepted.
            accept->setEnabled(campaign && fits && total);
            part::setFocusKey(accept, part::idKey("accept", lot.id));
            // The handler keeps its own copy of the lot and the profile, since `lot` refers into a
            // vector local to this call and `candidate` is only borrowed.
            const TradeWorldProfile destination = candidate.profile;
            connect(accept, &QPushButton::clicked, this,
                    [this, lot, destination] { session_.acceptFreightLot(lot, destination); });
            line->addWidget(accept);
            // The fixed widths of 100, 70 and 110 make size, tons and price line up as columns
            // across the rows.
            line->addWidget(part::text(toQString(freightSizeDisplayName(lot.size)), caption, row, false, 100));
            line->addWidget(part::text(toQString(texts::tonsText(lot.tons)), caption, row, false, 70));
            line->addWidget(part::text(toQString(texts::creditsPerTonText(lot.creditsPerTon)), caption, row, false, 110));
            auto* sum = part::text(toQString(texts::rowTotalText(total)), caption, row, true);
            sum->setObjectName(QStringLiteral("total"));
            line->addWidget(sum);
            // The missing ship is named first, as a lack of space means nothing without one. With
            // a ship and a lot that fits, the text is empty and the label shows nothing.
            const std::string_view status = !hasShip ? texts::kNoShip : !fits ? texts::kExceedsCargoSpace : std::string_view();
            auto* why = part::text(toQString(status), caption, row);
            why->setObjectName(QStringLiteral("status"));
            part::setTextColor(why, Theme::orange());
            line->addWidget(why);
            line->addStretch(1);
            column->addWidget(row);
        }
    }
    list->addWidget(group);
}

}  // namespace orv
