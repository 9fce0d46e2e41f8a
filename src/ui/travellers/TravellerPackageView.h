#pragma once
// The package creation screen: roll or type the characteristics, pick a background and a
// career card, make the finishing choices and create the Traveller. Everything it shows comes
// from the session's rules; nothing reaches the universe before "Create Traveller". The host
// passes what happens after a creation and on "Cancel" (without them the choices clear), and
// removes the screen with deleteLater when a callback replaces it. The host puts it in a
// vertical scroll area, as the Travellers screen does with its panes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travellers/PackageCards.h"
#include "core/travellers/editing/TravellerPackageSession.h"

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orv {

struct AppContext;
class CharacteristicCell;
class PackageFinishingSection;
class PackagePictureButton;

class TravellerPackageView : public QWidget {
    Q_OBJECT
public:
    TravellerPackageView(AppContext& context, std::function<void(const Traveller&)> onSave = {},
                         std::function<void()> onCancel = {}, QWidget* parent = nullptr);

    const TravellerPackageSession& session() const { return session_; }
    CharacteristicCell* cell(packages::Characteristic characteristic) const;
    QPushButton* rollButton() const { return roll_; }
    PackagePictureButton* picture(packages::Background background) const;
    PackagePictureButton* picture(packages::Career career) const;
    PackageFinishingSection* finishing() const { return finishing_; }
    // The summary's lines as shown.
    QStringList summaryTexts() const;

    // "Create Traveller": the fields' typed values first, then the creation when it may be made.
    void create();

protected:
    // Return and Enter that no control took: "Create Traveller" while it is shown.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addWidget(QWidget* widget, int spaceAbove = 0);
    void addRollSection();
    PackagePictureButton* addCard(std::string_view symbol, const QString& name,
                                  const packages::PackageCardText& text);
    void addSummarySection();
    // Shows the session's state in every part of the screen.
    void display();

    AppContext& context_;
    QVBoxLayout* column_;
    TravellerPackageSession session_;
    std::array<CharacteristicCell*, 6> cells_{};
    QPushButton* roll_ = nullptr;
    std::vector<PackagePictureButton*> backgrounds_;
    std::vector<PackagePictureButton*> careers_;
    std::vector<QLabel*> summaryLines_;
    PackageFinishingSection* finishing_ = nullptr;
};

}  // namespace orv
