#pragma once
// The campaign line's purse and menu: "Common Credits" (opens the common-credits sheet) beside a
// whole-number field of the selected campaign's common credits, written only when the typed
// amount is committed; and the "Actions" menu with "Edit" and "Export Backup...". The field
// follows the store, so a payment elsewhere shows at once.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <functional>

class QPushButton;
class QToolButton;

namespace orv {

struct AppContext;
class WholeNumberField;

class CampaignCreditsGroup : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> commonCredits;  // the sheet
        std::function<void()> edit;           // the edit sheet of the selected campaign
        std::function<void()> exportBackup;
    };
    CampaignCreditsGroup(AppContext& context, Actions actions, QWidget* parent = nullptr);

    QPushButton* commonCreditsButton() const { return sheetButton_; }
    WholeNumberField* creditsField() const { return field_; }
    QToolButton* actionsButton() const { return menuButton_; }

private:
    void refresh();
    void typed(qint64 value);

    AppContext* context_;
    Actions actions_;
    QPushButton* sheetButton_;
    WholeNumberField* field_;
    QToolButton* menuButton_;
};

}  // namespace orv
