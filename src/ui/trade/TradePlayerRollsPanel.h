#pragma once
// The players' 2D rolls: per step of the chosen categories a roll switch, the typed result,
// "Roll" and the status, under a header per category. Rebuilt when the rows shown change.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/trade/TradeCheck.h"

#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orv {

class TradeSession;

class TradePlayerRollsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TradePlayerRollsPanel(TradeSession& session, QWidget* parent = nullptr);
    void refresh();

    struct Row {
        QWidget* widget = nullptr;
        QCheckBox* toggle = nullptr;
        QLineEdit* entry = nullptr;
        QPushButton* roll = nullptr;
        QLabel* status = nullptr;
    };
    // The row of a step while it is shown, else null.
    const Row* row(TradeCheck::Step step) const;

private:
    void rebuild();

    TradeSession& session_;
    QVBoxLayout* groups_;
    std::map<TradeCheck::Step, Row> rows_;
    std::string shownKey_;
};

}  // namespace orv
