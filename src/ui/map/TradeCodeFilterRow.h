#pragma once
// The trade-code filter of the star map's controls: a reset button and the menu of the codes
// the visible systems offer, by category.

#include <QWidget>

#include <functional>

class QToolButton;

namespace orv {

class FilterMenuButton;
class VelmariUniverse;
struct TradeCodeCensus;

class TradeCodeFilterRow : public QWidget {
    Q_OBJECT
public:
    // `census` counts the visible systems as they are when asked.
    TradeCodeFilterRow(VelmariUniverse& universe, std::function<TradeCodeCensus()> census,
                       QWidget* parent = nullptr);

    void refresh(const TradeCodeCensus& census);
    QToolButton* resetButton() const { return reset_; }
    FilterMenuButton* menuButton() const { return menu_; }

private:
    VelmariUniverse& universe_;
    std::function<TradeCodeCensus()> census_;
    QToolButton* reset_;
    FilterMenuButton* menu_;
};

}  // namespace orv
