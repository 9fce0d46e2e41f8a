#pragma once
// The rutter editor: the owning faction, the two endpoints, whether it is a main trade route and
// its age. Lays out RutterForm and forwards input to it; without factions only the title and a
// "No Factions" view show.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include "core/travel/tools/RutterForm.h"

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

namespace orv {

class ContentUnavailableView;
class HexPositionFieldsView;
class VelmariUniverse;

class RutterEditingView : public FormPage {
    Q_OBJECT
public:
    RutterEditingView(std::shared_ptr<VelmariUniverse> universe, const std::optional<Rutter>& rutter,
                      QWidget* parent = nullptr);
    ~RutterEditingView() override;

    const RutterForm& form() const { return form_; }
    QComboBox* factionPicker() const { return faction_; }
    HexPositionFieldsView* startFields() const { return startFields_; }
    HexPositionFieldsView* endFields() const { return endFields_; }
    QLabel* startLine() const { return startLine_; }
    QLabel* endLine() const { return endLine_; }
    QCheckBox* mainTradeRouteBox() const { return mainTradeRoute_; }
    QComboBox* agePicker() const { return age_; }
    ContentUnavailableView* noFactionsView() const { return noFactions_; }

private:
    void fillFactions();
    void display();
    void save();

    std::shared_ptr<VelmariUniverse> universe_;
    RutterForm form_;
    QLabel* title_;
    ContentUnavailableView* noFactions_;
    std::vector<QWidget*> formWidgets_;
    QComboBox* faction_;
    QLabel* startLine_;
    HexPositionFieldsView* startFields_;
    QLabel* endLine_;
    HexPositionFieldsView* endFields_;
    QCheckBox* mainTradeRoute_;
    QComboBox* age_;
};

}  // namespace orv
