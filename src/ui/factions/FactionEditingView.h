#pragma once
// The faction editor of the main window's detail area, for a faction chosen in the sidebar or a
// new one: identity, description, homeworld, stats, tags, assets and the "Add Asset" form.
// Lays out FactionForm and forwards input to it; the universe changes only when Save is pressed.
// When the stored faction changes elsewhere meanwhile, a notice offers to reload it.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include "core/factions/editing/FactionForm.h"
#include "ui/app/SelectedRecordScreen.h"

#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orv {

class AssetRowList;
class CollapsibleSection;
class FactionAssetFormView;
class FactionColorPicker;
class HexPositionFieldsView;
class NumberStepper;
class StoredRecordNotice;
class VelmariUniverse;

class FactionEditingView : public FormPage, public SelectedRecordScreen {
    Q_OBJECT
public:
    FactionEditingView(std::shared_ptr<VelmariUniverse> universe, const std::optional<Faction>& faction,
                       QWidget* parent = nullptr);
    ~FactionEditingView() override;

    // The stored faction changed or went: show the notice (nothing is overwritten).
    void selectedRecordChanged() override;

    const FactionForm& form() const { return form_; }
    QLabel* titleLabel() const { return title_; }
    QFrame* notice() const;
    QLabel* noticeText() const;
    QPushButton* reloadButton() const;
    QLineEdit* nameField() const { return name_; }
    QLineEdit* shortField() const { return short_; }
    QComboBox* categoryPicker() const { return category_; }
    FactionColorPicker* colorPicker() const { return color_; }
    QPlainTextEdit* descriptionEditor() const { return description_; }
    QLabel* homeworldLine() const { return homeworldLine_; }
    QPushButton* homeworldMenuButton() const { return homeworldMenu_; }
    HexPositionFieldsView* coordinateFields() const { return coordinates_; }
    NumberStepper* ratingStepper(AssetCategory rating) const;
    QLabel* ratingLabel(AssetCategory rating) const;
    NumberStepper* hpStepper() const { return hp_; }
    QLabel* hpLabel() const { return hpLabel_; }
    QPushButton* fullHPButton() const { return fullHP_; }
    QLabel* incomeLabel() const { return income_; }
    QLabel* maintenanceLabel() const { return maintenance_; }
    NumberStepper* creditsField() const { return credits_; }
    NumberStepper* xpField() const { return xp_; }
    QToolButton* tagsButton() const { return tagsButton_; }
    QMenu* tagsMenu() const { return tagsMenu_; }
    QLabel* tagsSummary() const { return tagsSummary_; }
    QWidget* warnings() const { return warnings_; }
    QLabel* noAssetsLabel() const { return noAssets_; }
    QListWidget* assetList() const;
    CollapsibleSection* addAssetGroup() const { return addAsset_; }
    FactionAssetFormView* assetForm() const { return assetForm_; }

    // What the asset list's context menu and Delete key do.
    void deleteAsset(int row);

private:
    void buildIdentity();
    void buildHomeworld();
    void buildStats();
    void buildTagsAndAssets();
    void connectInputs();

    // Shows every value of the form again (after a reload, a save or at creation).
    void display();
    // Shows what follows from the values: the title, numbers, warnings and the save button.
    void refreshDerived();
    void showAssets();
    void fillTagsMenu();
    void showNotice();
    void reload();
    void save();

    std::shared_ptr<VelmariUniverse> universe_;
    FactionForm form_;
    QLabel* title_;
    StoredRecordNotice* notice_;
    QLineEdit* name_;
    QLineEdit* short_;
    QComboBox* category_;
    FactionColorPicker* color_;
    QPlainTextEdit* description_;
    QLabel* homeworldLine_;
    QPushButton* homeworldMenu_;
    HexPositionFieldsView* coordinates_;
    QLabel* forceLabel_;
    NumberStepper* force_;
    QLabel* cunningLabel_;
    NumberStepper* cunning_;
    QLabel* wealthLabel_;
    NumberStepper* wealth_;
    QLabel* hpLabel_;
    NumberStepper* hp_;
    QPushButton* fullHP_;
    QLabel* income_;
    QLabel* maintenance_;
    NumberStepper* credits_;
    NumberStepper* xp_;
    QToolButton* tagsButton_;
    QMenu* tagsMenu_;
    QLabel* tagsSummary_;
    QWidget* warnings_;
    QVBoxLayout* warningsLayout_;
    QLabel* noAssets_;
    AssetRowList* assetList_;
    CollapsibleSection* addAsset_;
    FactionAssetFormView* assetForm_;
};

}  // namespace orv
