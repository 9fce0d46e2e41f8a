#pragma once
// The nebula editor: name, kind and the hexes it covers, added one by one. Lays out NebulaForm
// and forwards input to it.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include "core/regions/editing/NebulaForm.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class EditableRowList;
class HexPositionFieldsView;
class VelmariUniverse;

class NebulaEditingView : public FormPage {
    Q_OBJECT
public:
    NebulaEditingView(std::shared_ptr<VelmariUniverse> universe, const std::optional<Nebula>& nebula,
                      QWidget* parent = nullptr);
    ~NebulaEditingView() override;

    const NebulaForm& form() const { return form_; }
    QLineEdit* nameField() const { return name_; }
    QComboBox* typePicker() const { return type_; }
    HexPositionFieldsView* hexFields() const { return hexFields_; }
    QPushButton* addHexButton() const { return addHex_; }
    EditableRowList* hexList() const { return hexList_; }

private:
    void display();
    void showHexes();
    void save();

    std::shared_ptr<VelmariUniverse> universe_;
    NebulaForm form_;
    QLabel* title_;
    QLineEdit* name_;
    QComboBox* type_;
    QLabel* caption_;
    HexPositionFieldsView* hexFields_;
    QPushButton* addHex_;
    QLabel* noHexes_;
    EditableRowList* hexList_;
};

}  // namespace orv
