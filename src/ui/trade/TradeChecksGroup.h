#pragma once
// The market area's last group: every recorded check of the shown market, in its stored order,
// behind a "Checks" disclosure whose open state is the session's.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace orv {

class TradeSession;

class TradeChecksGroup : public QWidget {
    Q_OBJECT
public:
    explicit TradeChecksGroup(TradeSession& session, QWidget* parent = nullptr);
    void refresh();
    QToolButton* titleButton() const { return title_; }
    QWidget* list() const { return list_; }

private:
    TradeSession& session_;
    QToolButton* title_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
};

}  // namespace orv
