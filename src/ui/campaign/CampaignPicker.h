#pragma once
// The campaign picker: one exclusive button per campaign, showing its code, wrapping onto more
// lines when they do not fit; the selected campaign's button is checked.

#include <QWidget>

#include <string>
#include <vector>

class QButtonGroup;
class QAbstractButton;

namespace orv {

class CampaignScreenSession;
class FlowLayout;

class CampaignPicker : public QWidget {
    Q_OBJECT
public:
    explicit CampaignPicker(CampaignScreenSession& session, QWidget* parent = nullptr);

    // Rebuilds the buttons when the codes changed; marks the selected one.
    void refresh();
    QAbstractButton* button(int index) const;
    int count() const { return static_cast<int>(codes_.size()); }

private:
    CampaignScreenSession& session_;
    FlowLayout* flow_;
    QButtonGroup* group_;
    std::vector<std::string> codes_;
};

}  // namespace orv
