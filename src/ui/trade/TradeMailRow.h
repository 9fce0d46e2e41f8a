#pragma once
// The mail line of the freight section: the containers on offer and an "Accept for…" menu of
// the candidates and an unspecified destination. All the containers go at once.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

class QLabel;
class QPushButton;

namespace orv {

class TradeSession;

class TradeMailRow : public QWidget {
    Q_OBJECT
public:
    TradeMailRow(TradeSession& session, QWidget* parent);
    QPushButton* acceptButton() const { return accept_; }
    QLabel* textLabel() const { return text_; }

private:
    TradeSession& session_;
    QLabel* text_;
    QPushButton* accept_;
};

}  // namespace orv
