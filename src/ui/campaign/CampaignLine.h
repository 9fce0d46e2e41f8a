#pragma once
// The selected campaign's line: its name, then the ship group ("Ship", the picker of saved
// designs, the button that opens the linked design in the designer), then a slot for the rest.
// A name too long to stand whole beside the controls takes a line of its own above them.

#include <QWidget>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace orv {

struct AppContext;
class CampaignScreenSession;
class ElidedText;

class CampaignLine : public QWidget {
    Q_OBJECT
public:
    CampaignLine(CampaignScreenSession& session, const AppContext& context, QWidget* parent = nullptr);

    void refresh();
    QHBoxLayout* slot() const { return slot_; }
    ElidedText* name() const { return name_; }
    QComboBox* shipPicker() const { return ships_; }
    QToolButton* designerButton() const { return designer_; }
    // Whether the name stands on a line of its own.
    bool nameAbove() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeName();

    CampaignScreenSession& session_;
    const AppContext& context_;
    QBoxLayout* line_;
    QHBoxLayout* controls_;
    ElidedText* name_;
    QComboBox* ships_;
    QToolButton* designer_;
    QHBoxLayout* slot_;
};

}  // namespace orv
