/*
 * Lists the market's cargo offers with a profit badge and a Buy button each, and under the opened
 * lot its prospects by destination. refresh() first brings the cached rows up to date through
 * updateProspects(), then draws from them; the prospects of the open lot are worked out only when
 * that lot is drawn. Which lot is open and whether the section is unfolded live in the session, so
 * a click changes the session and the next refresh() shows it.
 */
#include "ui/trade/TradeCargoOffersSection.h"

#include "core/trade/CargoProspect.h"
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
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {
namespace texts = TradeMarketTexts;
namespace part = tradeSection;

// Without a default label, a compiler that checks switches can point out a band added later. A
// value outside the enum gives an invalid colour.
QColor bandColor(ProfitBand band) {
    switch (band) {
        case ProfitBand::gain: return part::green();
        case ProfitBand::slim: return {0xFF, 0xCC, 0x00};
        case ProfitBand::loss: return Theme::red();
    }
    return {};
}

// The percentage on a rounded rectangle of its band's colour at a quarter opacity (the
// palette's window colour).
class ProfitBadge : public QLabel {
public:
    // The fill is stored in the palette for paintEvent() to pick up. The margins of 4 and 1 leave
    // room for the rectangle that is drawn around the text there.
    ProfitBadge(double percentage, QWidget* parent) : QLabel(toQString(profitBadgeText(percentage)), parent) {
        setObjectName(QStringLiteral("profitBadge"));
        setFont(part::smallCaption());
        setContentsMargins(4, 1, 4, 1);
        setAlignment(Qt::AlignCenter);
        QColor fill = bandColor(profitBand(percentage));
        fill.setAlphaF(0.25f);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, fill);
        setPalette(colours);
    }

protected:
    // The inner scope ends the painter before QLabel opens its own, as a widget can have only one
    // active painter. The fill goes first so that the text lies on top of it.
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const QFontMetrics metrics(font());
            // Sized from the text, not the label: 30 by 12 pixels of text give 38 by 14. A label
            // stretched by its row thus keeps a small badge, centred.
            QRectF face(0, 0, metrics.horizontalAdvance(text()) + 8, metrics.height() + 2);
            face.moveCenter(QRectF(rect()).center());
            QPainterPath path;
            path.addRoundedRect(face, 4, 4);
            painter.fillPath(path, palette().color(QPalette::Window));
        }
        QLabel::paintEvent(event);
    }
};

}  // namespace

// The toggle captures the session parameter, because session_ is not yet initialised while the
// base class is being constructed. The session must outlive the section.
TradeCargoOffersSection::TradeCargoOffersSection(TradeSession& session, QWidget* parent)
    : TradeMarketSection(texts::kCargoTitle, [&session] { session.setCargoExpanded(!session.cargoExpanded()); }, parent,
                         texts::kCargoHint),
      session_(session) {
    setObjectName(QStringLiteral("cargoSection"));
    refresh();
}

// Recomputes the rows only when the offers or the inputs differ from the last run; without a
// market the offers count as empty. The first call finds no stored inputs and so runs through,
// which leaves inputs_ set for all later use.
void TradeCargoOffersSection::updateProspects() {
    const auto& market = session_.market();
    const std::vector<CargoOffer> offers = market ? market->cargoOffers : std::vector<CargoOffer>{};
    CargoProspectInputs inputs = session_.cargoProspectInputs();
    if (inputs_ && *inputs_ == inputs && offers == offers_)
        return;
    inputs_ = std::move(inputs);
    offers_ = offers;
    // Reads *inputs_ because the local inputs were moved from above.
    rows_ = cargoOfferRows(offers_, *inputs_);
    // The detailed prospects came from the old inputs, and a lot may keep its id while its price
    // changes, so they are dropped with the rows.
    evaluatedID_.reset();
    evaluations_.clear();
    ++headlineRuns_;
}

// The offers are updated even when the section is folded, because the header shows their count
// either way.
void TradeCargoOffersSection::refresh() {
    updateProspects();
    const bool open = session_.cargoExpanded();
    showHeader(offers_.size(), false, open);
    rebuild([&](QVBoxLayout* list) {
        if (open && session_.market())
            fill(list);
    });
}

void TradeCargoOffersSection::fill(QVBoxLayout* list) {
    if (rows_.empty()) {
        auto* empty = part::text(toQString(texts::kNoCargo), font(), body(), true);
        empty->setContentsMargins(0, 4, 0, 0);
        list->addWidget(empty);
        return;
    }
    // Asked once per redraw: the Buy buttons are enabled or disabled together, whatever the lot.
    const bool canBuy = session_.canBuyCargo();
    for (const CargoOfferRow& entry : rows_) {
        const CargoOffer& offer = entry.offer;
        // The session holds a single id, so opening one lot closes the one that was open.
        const bool lotOpen = session_.expandedCargoID() == offer.id;
        auto* lot = new QWidget(body());
        lot->setObjectName(QStringLiteral("cargoRow"));
        auto* column = new QVBoxLayout(lot);
        column->setContentsMargins(0, 4, 0, 4);
        column->setSpacing(4);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);

        auto* label = new LayoutButton(lot);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        label->setFocusPolicy(Qt::StrongFocus);
        // The prefixes keep the lot's two buttons apart, since both keys are made from the same
        // id.
        part::setFocusKey(label, part::idKey("lot", offer.id));
        auto* face = new QHBoxLayout(label);
        face->setContentsMargins(2, 2, 2, 2);
        face->setSpacing(8);
        if (offer.illegal)
            face->addWidget(part::symbol("exclamationmark.triangle.fill", Theme::red(), 14, label));
        QFont medium = font();
        medium.setWeight(QFont::Medium);
        face->addWidget(part::text(toQString(cargoGoodName(offer)), medium, label));
        face->addWidget(part::text(toQString(texts::tonsText(offer.tons)), font(), label, true));
        face->addWidget(part::text(toQString(texts::creditsPerTonText(offer.purchasePricePerTon)), font(), label, true));
        face->addWidget(part::text(toQString(texts::rowTotalText(texts::cargoLotTotal(offer))), font(), label));
        // A lot may have no headline prospect, and then it shows no badge, not a zero.
        if (entry.headline)
            face->addWidget(new ProfitBadge(profitPercentage(*entry.headline), label));
        face->addWidget(part::symbol(lotOpen ? "chevron.up" : "chevron.down", textStyle::secondary(palette().color(QPalette::WindowText)),
                                     14, label));
        // Copied, since updateProspects() may replace rows_ while the button still exists.
        const Uuid id = offer.id;
        connect(label, &QPushButton::clicked, this, [this, id, lotOpen] {
            session_.setExpandedCargoID(lotOpen ? std::nullopt : std::optional<Uuid>(id));
        });
        line->addWidget(label);

        auto* buy = new QPushButton(toQString(texts::kBuy), lot);
        buy->setEnabled(canBuy);
        part::setFocusKey(buy, part::idKey("buy", offer.id));
        // The lambda holds a copy of the whole offer as it was drawn. The signal goes out only
        // when the session accepted the purchase.
        connect(buy, &QPushButton::clicked, this, [this, offer] {
            if (session_.buyCargoOffer(offer))
                Q_EMIT buyRequested();
        });
        line->addWidget(buy);
        line->addStretch(1);
        column->addLayout(line);
        if (lotOpen)
            addEvaluations(column, lot, offer);
        list->addWidget(lot);
    }
}

// Keeps the prospects of one lot at a time: redrawing the same lot reuses them, while opening A,
// then B, then A again computes three times. It needs updateProspects() to have run, as it reads
// *inputs_ unchecked.
void TradeCargoOffersSection::addEvaluations(QVBoxLayout* column, QWidget* parent, const CargoOffer& offer) {
    if (evaluatedID_ != offer.id) {
        evaluations_ = cargoProspects(offer, inputs_->candidates, inputs_->negotiator, inputs_->brokerSkill);
        evaluatedID_ = offer.id;
    }
    const QFont caption = textStyle::caption();
    // An empty result is cached like any other, because the id was stored with it.
    if (evaluations_.empty()) {
        auto* none = part::text(toQString(texts::kNoEvaluations), caption, parent, true);
        none->setIndent(16);
        column->addWidget(none);
        return;
    }
    const bool travellerScale = session_.universe().usesTravellerTechLevels();
    for (const CargoProspect& prospect : evaluations_) {
        auto* row = new QWidget(parent);
        row->setObjectName(QStringLiteral("evaluation"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 0, 0);
        line->setSpacing(0);
        line->addWidget(part::text(toQString(cargoEvaluationDestination(prospect, travellerScale)), caption, row, false, 220));
        // A badge is as wide as its text, so it sits centred in a fixed cell and the columns after
        // it stay aligned from row to row.
        auto* badgeCell = new QWidget(row);
        badgeCell->setFixedWidth(50);
        auto* badgeLine = new QHBoxLayout(badgeCell);
        badgeLine->setContentsMargins(0, 0, 0, 0);
        badgeLine->addWidget(new ProfitBadge(profitPercentage(prospect), badgeCell), 0, Qt::AlignCenter);
        line->addWidget(badgeCell);
        auto* perTon = part::text(toQString(profitPerTonText(profitPerTon(prospect, offer))), caption, row, false, 110);
        perTon->setAlignment(Qt::AlignCenter);
        line->addWidget(perTon);
        line->addWidget(part::text(toQString(averageRevenueText(prospect)), caption, row, false, 140));
        auto* best = part::text(toQString(bestRevenueText(prospect)), caption, row, false, 120);
        part::setTextColor(best, part::greenText());
        line->addWidget(best);
        auto* worst = part::text(toQString(worstRevenueText(prospect)), caption, row);
        part::setTextColor(worst, Theme::red());
        line->addWidget(worst);
        line->addStretch(1);
        column->addWidget(row);
    }
}

}  // namespace orv
