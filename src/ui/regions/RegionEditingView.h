#pragma once
// The region editor: name, colour, fill, the anchors with their composer and corner diagram, and
// the name label's hex. Lays out RegionForm and forwards input to it.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include "core/regions/editing/RegionForm.h"

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class CornerDiagram;
class EditableRowList;
class FactionColorPicker;
class HexPositionFieldsView;
class NumberStepper;
class VelmariUniverse;

class RegionEditingView : public FormPage {
    Q_OBJECT
public:
    RegionEditingView(std::shared_ptr<VelmariUniverse> universe, const std::optional<Region>& region,
                      QWidget* parent = nullptr);
    ~RegionEditingView() override;

    const RegionForm& form() const { return form_; }
    QLineEdit* nameField() const { return name_; }
    QCheckBox* backgroundBox() const { return closed_; }
    HexPositionFieldsView* anchorFields() const { return anchorFields_; }
    NumberStepper* cornerStepper() const { return corner_; }
    QPushButton* addAnchorButton() const { return addAnchor_; }
    EditableRowList* anchorList() const { return anchorList_; }
    QCheckBox* customLabelBox() const { return customLabel_; }

private:
    void display();
    void showAnchors();
    void save();

    std::shared_ptr<VelmariUniverse> universe_;
    RegionForm form_;
    QLabel* title_;
    QLineEdit* name_;
    FactionColorPicker* color_;
    QCheckBox* closed_;
    QLabel* pendingAnchor_;
    HexPositionFieldsView* anchorFields_;
    QLabel* cornerLabel_;
    NumberStepper* corner_;
    QPushButton* addAnchor_;
    CornerDiagram* diagram_;
    QLabel* noAnchors_;
    EditableRowList* anchorList_;
    QCheckBox* customLabel_;
    QWidget* labelRow_;
    HexPositionFieldsView* labelFields_;
    QLabel* labelText_;
};

}  // namespace orv
