#pragma once
// "Finalising the Traveller": the career finish option with the skill or skills it raises, the
// pair of extra skills, the mustering-out benefit, and the "Cancel" and "Create Traveller"
// buttons. It changes the session's choices and says so; the screen acts on the buttons.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travellers/PackageCatalogue.h"

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orv {

class TravellerPackageSession;

class PackageFinishingSection : public QWidget {
    Q_OBJECT
public:
    explicit PackageFinishingSection(TravellerPackageSession& session, QWidget* parent = nullptr);

    // Shows the session's choices; emits nothing.
    void display();

    QComboBox* finishPicker() const { return finish_; }
    QComboBox* skillPicker() const { return maximize_; }
    QComboBox* pairPicker() const { return pair_; }
    QComboBox* benefitPicker() const { return benefit_; }
    const std::vector<QCheckBox*>& bumpBoxes() const { return bumpBoxes_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* createButton() const { return create_; }

Q_SIGNALS:
    // A choice was made here.
    void choicesChanged();
    void cancelRequested();
    void createRequested();

private:
    // The career's skill lists, made again when another career is shown.
    void showCareerSkills(std::optional<packages::Career> career);

    TravellerPackageSession& session_;
    QLabel* noCareer_;
    QComboBox* finish_;
    QComboBox* maximize_;
    QLabel* bumpCaption_;
    QWidget* bumpList_;
    QVBoxLayout* bumpColumn_;
    std::vector<QCheckBox*> bumpBoxes_;
    QComboBox* pair_;
    QComboBox* benefit_;
    QPushButton* cancel_;
    QPushButton* create_;
    std::optional<packages::Career> shownCareer_;
};

}  // namespace orv
