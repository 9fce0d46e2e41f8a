#pragma once
// A small window that presents the campaign sheets until the campaign screen does: one button
// per sheet, each opening it window-modal over this window. The edit sheet works on the
// selected campaign and is disabled without one.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

class QLabel;
class QPushButton;

namespace orv {

struct AppContext;

class CampaignSheetHost : public QWidget {
    Q_OBJECT
public:
    explicit CampaignSheetHost(AppContext& context, QWidget* parent = nullptr);

    QPushButton* newCampaignButton() const { return newCampaign_; }
    QPushButton* editCampaignButton() const { return editCampaign_; }
    QPushButton* newPlayerButton() const { return newPlayer_; }
    QPushButton* commonCreditsButton() const { return commonCredits_; }
    // The sheet open now, or null.
    QWidget* openSheet() const;

private:
    void refresh();

    AppContext* context_;
    QLabel* selected_;
    QPushButton* newCampaign_;
    QPushButton* editCampaign_;
    QPushButton* newPlayer_;
    QPushButton* commonCredits_;
};

}  // namespace orv
