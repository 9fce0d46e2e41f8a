#pragma once
// The label editor: text, colour, category, size, angle and hex, with a live preview. Lays out
// StarmapLabelForm and forwards input to it.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include "core/regions/editing/StarmapLabelForm.h"

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace orv {

class FactionColorPicker;
class HexPositionFieldsView;
class LabelPreview;
class VelmariUniverse;

class StarmapLabelEditingView : public FormPage {
    Q_OBJECT
public:
    StarmapLabelEditingView(std::shared_ptr<VelmariUniverse> universe,
                            const std::optional<StarmapLabel>& label, QWidget* parent = nullptr);
    ~StarmapLabelEditingView() override;

    const StarmapLabelForm& form() const { return form_; }
    QLineEdit* textField() const { return text_; }
    QLineEdit* categoryField() const { return category_; }
    QToolButton* existingButton() const { return existing_; }
    QSlider* sizeSlider() const { return size_; }
    QSlider* angleSlider() const { return angle_; }
    HexPositionFieldsView* positionFields() const { return position_; }
    LabelPreview* preview() const { return preview_; }

private:
    void display();
    void showCategories();
    void save();

    std::shared_ptr<VelmariUniverse> universe_;
    StarmapLabelForm form_;
    QLabel* title_;
    QLineEdit* text_;
    FactionColorPicker* color_;
    QLineEdit* category_;
    QToolButton* existing_;
    QSlider* size_;
    QLabel* sizeText_;
    QSlider* angle_;
    QLabel* angleText_;
    QLabel* caption_;
    HexPositionFieldsView* position_;
    LabelPreview* preview_;
};

}  // namespace orv
