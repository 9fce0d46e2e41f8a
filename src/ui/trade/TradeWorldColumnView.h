#pragma once
// The inputs panel's right column (procedure help, the world's trade codes and DMs, the prospect
// focus menu) and the ship capacity block beside the ship picker, redrawn from the session.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace orv {

class TradeSession;

class TradeWorldColumnView : public QWidget {
    Q_OBJECT
public:
    explicit TradeWorldColumnView(TradeSession& session, QWidget* parent = nullptr);
    void refresh();
    QComboBox* focusMenu() const { return focus_; }

private:
    TradeSession& session_;
    QWidget* profile_;
    QVBoxLayout* profileLayout_;
    QComboBox* focus_;
};

class TradeShipCapacityView : public QWidget {
    Q_OBJECT
public:
    explicit TradeShipCapacityView(TradeSession& session, QWidget* parent = nullptr);
    void refresh();
    // "Cargo", "High", "Middle", "Low" values as shown.
    QString value(int column) const;

private:
    TradeSession& session_;
    QLabel* values_[4];
};

}  // namespace orv
