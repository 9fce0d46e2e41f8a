/*
 * Gives the market sections their common frame: a clickable header over a body that can be hidden.
 * A click runs the caller's toggle and leaves the widgets as they are; the new state appears when
 * the derived class calls showHeader. Content goes through rebuild, which hands the body's layout
 * to the caller's fill function.
 */
#include "ui/trade/TradeMarketSection.h"

#include "core/trade/screen/TradeMarketTexts.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/QtText.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

namespace {
namespace texts = TradeMarketTexts;
namespace part = tradeSection;

QVBoxLayout* bodyLayout(QWidget* body) {
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
}  // namespace

// Members are initialised in declaration order, so body_ exists before list_ receives it and its
// layout.
TradeMarketSection::TradeMarketSection(std::string_view title, std::function<void()> toggle, QWidget* parent,
                                       std::string_view hint)
    : QWidget(parent),
      header_(part::disclosureButton(false, 6, this)),
      count_(nullptr),
      body_(new QWidget(this)),
      list_(bodyLayout(body_), body_) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QHBoxLayout* row = header_.row;
    row->addWidget(part::text(toQString(title), part::headline(), header_.button));
    count_ = part::text(QString(), textStyle::caption(), header_.button, true);
    row->addWidget(count_);
    // With a hint there is no focus label and focus_ stays null, which is why showHeader tests it.
    if (hint.empty()) {
        focus_ = part::symbolLabel("mappin.circle.fill", toQString(texts::kAtFocus), part::greenText(),
                                     header_.button);
        row->addWidget(focus_);
    } else {
        row->addWidget(part::text(toQString(hint), textStyle::caption(), header_.button));
    }
    row->addStretch(1);
    part::setFocusKey(header_.button, QStringLiteral("header"));
    // The toggle lives as long as this connection, so whatever it captures by reference must
    // outlive the section.
    connect(header_.button, &QPushButton::clicked, this, [toggle = std::move(toggle)] { toggle(); });
    column->addWidget(header_.button);
    column->addWidget(body_);
}

void TradeMarketSection::showHeader(std::size_t count, bool atFocus, bool open) {
    count_->setText(toQString(texts::countInParentheses(count)));
    if (focus_)
        focus_->setVisible(atFocus);
    part::showOpen(header_.chevron, open);
    body_->setVisible(open);
}

// The header button is passed along as the start of the tab order and the last resort for the
// keyboard focus.
void TradeMarketSection::rebuild(const std::function<void(QVBoxLayout*)>& fill) {
    list_.rebuild(fill, header_.button);
}

}  // namespace orv
