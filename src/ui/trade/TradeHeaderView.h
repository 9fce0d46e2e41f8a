#pragma once
// The top of the trade screen: the world picker with its wiki button, the campaign's credits and
// date, when the shown market was generated with its discard button, the generate button, and
// the same-month note under them.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace orv {

struct AppContext;
class TradeSession;

class TradeHeaderView : public QWidget {
    Q_OBJECT
public:
    TradeHeaderView(TradeSession& session, const AppContext& context, QWidget* parent = nullptr);

    void refresh();
    QPushButton* worldMenu() const { return worldMenu_; }
    QPushButton* generateButton() const { return generate_; }
    QToolButton* discardButton() const { return discard_; }
    QToolButton* wikiButton() const { return wiki_; }
    QLabel* sameMonthNote() const { return sameMonth_; }
    // Opens the world menu: a searchable list for a long one.
    void openWorldMenu();

private:
    TradeSession& session_;
    const AppContext& context_;
    QToolButton* wiki_;
    QPushButton* worldMenu_;
    QWidget* campaignBlock_;
    QLabel* credits_;
    QLabel* date_;
    QWidget* marketBlock_;
    QLabel* generatedOn_;
    QToolButton* discard_;
    QPushButton* generate_;
    QLabel* sameMonth_;
    // Generate had the keyboard focus when a run disabled it: it gets it back at the end.
    bool refocusGenerate_ = false;
};

}  // namespace orv
