#pragma once
// The "Add Asset" form of the faction editor: the standard-asset menu, the asset's fields and
// the Add Asset button. It edits the editor's FactionAssetForm and reports the add; the editor
// appends the asset and tells it to show the cleared form.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/factions/editing/FactionAssetForm.h"

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace orv {

class NumberStepper;
class VelmariUniverse;

class FactionAssetFormView : public QWidget {
    Q_OBJECT
public:
    // `templateLabel`: a standard asset's menu label by the ratings the editor shows now.
    FactionAssetFormView(FactionAssetForm& form, const VelmariUniverse& universe,
                         std::function<std::string(const AssetTemplate&)> templateLabel,
                         QWidget* parent = nullptr);

    // Shows the form's values; the technology level is first brought to the universe's scale.
    void display();

    QToolButton* standardAssetButton() const { return standardAsset_; }
    // Fills the standard-asset menu as it would show now.
    void fillStandardAssetMenu();
    QMenu* standardAssetMenu() const { return menu_; }
    QLineEdit* nameField() const { return name_; }
    QComboBox* categoryPicker() const { return category_; }
    QComboBox* typePicker() const { return type_; }
    QLabel* baseOfInfluenceCaption() const { return baseCaption_; }
    QComboBox* techLevelPicker() const { return tl_; }
    NumberStepper* maxHPStepper() const { return hp_; }
    NumberStepper* costField() const { return cost_; }
    NumberStepper* maintenanceStepper() const { return maintenance_; }
    NumberStepper* ratingStepper() const { return rating_; }
    QCheckBox* stealthedToggle() const { return stealthed_; }
    QCheckBox* permissionToggle() const { return permission_; }
    QLineEdit* attackField() const { return attack_; }
    QLineEdit* counterField() const { return counter_; }
    QLineEdit* noteField() const { return note_; }
    QPushButton* addButton() const { return add_; }

Q_SIGNALS:
    void addRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshState();

    FactionAssetForm& form_;
    const VelmariUniverse& universe_;
    std::function<std::string(const AssetTemplate&)> templateLabel_;
    QToolButton* standardAsset_;
    QMenu* menu_;
    QLineEdit* name_;
    QComboBox* category_;
    QComboBox* type_;
    QLabel* baseCaption_;
    QComboBox* tl_;
    NumberStepper* hp_;
    NumberStepper* cost_;
    NumberStepper* maintenance_;
    NumberStepper* rating_;
    QCheckBox* stealthed_;
    QCheckBox* permission_;
    QLineEdit* attack_;
    QLineEdit* counter_;
    QLineEdit* note_;
    QPushButton* add_;
};

}  // namespace orv
