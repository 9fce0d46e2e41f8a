#pragma once
// The panel that chooses a trade skill source: its title, the source menu, the levels of the
// source (typed for an outside NPC, read from a chosen Traveller) and the crew overview popup.
// Every choice goes back through `edited`; the screen owns the source.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QFrame>
#include <QPointer>

#include "core/trade/screen/TradeSkillSourceForm.h"

#include <array>
#include <functional>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace orv {

class WholeNumberField;

class TradeSkillSourceEditor : public QFrame {
    Q_OBJECT
public:
    // `form` makes the form of the current source, roster and Travellers afresh for every read.
    TradeSkillSourceEditor(std::function<TradeSkillSourceForm()> form, QWidget* parent = nullptr);

    // Shows what the form says now.
    void refresh();
    QToolButton* sourceMenu() const { return menu_; }
    QToolButton* overviewButton() const { return info_; }
    // The crew overview, open or not; null before it first opened.
    QWidget* overview() const { return overview_; }
    void openOverview();

Q_SIGNALS:
    void edited(orv::TradeSkillSource source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showMenu();

    std::function<TradeSkillSourceForm()> form_;
    QLabel* title_;
    QToolButton* menu_;
    QToolButton* info_;
    QStackedWidget* body_;
    std::array<WholeNumberField*, TradeSkillSourceForm::kLevelCount> fields_{};
    std::array<QLabel*, TradeSkillSourceForm::kLevelCount> summary_{};
    QPointer<QWidget> overview_;  // deletes itself when it closes
};

}  // namespace orv
