#pragma once
// One disclosure section of the market area: a header button (chevron, title, count between
// parentheses, and an "At focus" label or a hint) that toggles the session's open state, and
// below it, while open, a body rebuilt from the session by the section.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "ui/trade/TradeSectionParts.h"

#include <functional>
#include <string_view>

class QLabel;
class QVBoxLayout;

namespace orv {

class LayoutButton;

class TradeMarketSection : public QWidget {
    Q_OBJECT
public:
    // `toggle` flips the section's open state in the session; `hint` follows the count.
    TradeMarketSection(std::string_view title, std::function<void()> toggle, QWidget* parent,
                       std::string_view hint = {});

    LayoutButton* headerButton() const { return header_.button; }
    QLabel* countLabel() const { return count_; }
    QWidget* focusLabel() const { return focus_; }
    // The content under the header; hidden while the section is closed.
    QWidget* body() const { return body_; }

protected:
    void showHeader(std::size_t count, bool atFocus, bool open);
    // Empties the body and fills it again, the keyboard focus kept (RebuiltList).
    void rebuild(const std::function<void(QVBoxLayout*)>& fill);

private:
    tradeSection::DisclosureButton header_;
    QLabel* count_;
    QWidget* focus_ = nullptr;
    QWidget* body_;
    tradeSection::RebuiltList list_;
};

}  // namespace orv
