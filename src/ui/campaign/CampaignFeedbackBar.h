#pragma once
// The feedback bar: steps back through the recent messages, returns to the latest, shows the
// message, and switches the travel cheat sheet (only on a wide enough screen).

#include <QWidget>

class QLabel;
class QToolButton;

namespace orv {

class CampaignScreenSession;

class CampaignFeedbackBar : public QWidget {
    Q_OBJECT
public:
    explicit CampaignFeedbackBar(CampaignScreenSession& session, QWidget* parent = nullptr);

    void refresh();
    // The screen's width decides whether the cheat sheet can be shown.
    void setScreenWidth(int width);

    QToolButton* olderButton() const { return older_; }
    QToolButton* newerButton() const { return newer_; }
    QToolButton* latestButton() const { return latest_; }
    QToolButton* cheatSheetButton() const { return cheatSheet_; }
    QLabel* message() const { return message_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CampaignScreenSession& session_;
    QToolButton* older_;
    QToolButton* newer_;
    QToolButton* latest_;
    QLabel* message_;
    QToolButton* cheatSheet_;
};

}  // namespace orv
