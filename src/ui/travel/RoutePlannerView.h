#pragma once
// The Route Planner tool: the two systems, the generic ship or a saved one, the route or why
// there is none (RouteResultsView), the rutter section and the rules it plans by. Lays out and
// forwards input; everything it shows comes from RoutePlannerSession.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include <QPointer>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedLayout;

namespace orv {

class ContentUnavailableView;
class DecimalNumberField;
class DecimalStepper;
class ElidingComboBox;
class RoutePlannerSession;
class RouteResultsView;
class SystemsMenuPopup;
class TextStepper;
class VelmariUniverse;
struct AppContext;

class RoutePlannerView : public FormPage {
    Q_OBJECT
public:
    RoutePlannerView(AppContext& context, std::shared_ptr<VelmariUniverse> universe, QWidget* parent = nullptr);
    ~RoutePlannerView() override;

    RoutePlannerSession& session() const { return *session_; }
    QPushButton* fromButton() const { return from_; }
    QPushButton* toButton() const { return to_; }
    // The systems popup open now, or null.
    SystemsMenuPopup* systemsPopup() const;
    QPushButton* genericButton() const { return generic_; }
    QPushButton* specificButton() const { return specific_; }
    TextStepper* jumpStepper() const { return jump_; }
    QCheckBox* scoopBox() const { return scoop_; }
    DecimalNumberField* thrustField() const { return thrustField_; }
    DecimalStepper* thrustStepper() const { return thrustStepper_; }
    QComboBox* shipPicker() const;
    QLabel* shipSummary() const { return shipSummary_; }
    RouteResultsView* results() const { return results_; }
    QComboBox* factionPicker() const;
    QComboBox* agePicker() const { return age_; }
    QPushButton* createButton() const { return create_; }
    QLabel* createdLabel() const { return created_; }
    ContentUnavailableView* noFactions() const { return noFactions_; }
    ContentUnavailableView* noSystems() const { return noSystems_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildInputs(QVBoxLayout* column);
    void buildRutters(QVBoxLayout* column);
    void openSystems(QPushButton* anchor, bool start);
    void fillShips();
    void fillFactions();
    void display();
    void openInWindow();

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    std::unique_ptr<RoutePlannerSession> session_;

    QStackedLayout* stack_ = nullptr;
    ContentUnavailableView* noSystems_ = nullptr;
    QPushButton* from_ = nullptr;
    QPushButton* to_ = nullptr;
    QPushButton* generic_ = nullptr;
    QPushButton* specific_ = nullptr;
    QWidget* genericRow_ = nullptr;
    QWidget* shipRow_ = nullptr;
    TextStepper* jump_ = nullptr;
    QCheckBox* scoop_ = nullptr;
    DecimalNumberField* thrustField_ = nullptr;
    DecimalStepper* thrustStepper_ = nullptr;
    ElidingComboBox* ship_ = nullptr;
    QLabel* shipSummary_ = nullptr;
    RouteResultsView* results_ = nullptr;
    ContentUnavailableView* noFactions_ = nullptr;
    QWidget* rutterForm_ = nullptr;
    QLabel* createHeading_ = nullptr;
    ElidingComboBox* faction_ = nullptr;
    QComboBox* age_ = nullptr;
    QPushButton* create_ = nullptr;
    QLabel* created_ = nullptr;
    QPointer<SystemsMenuPopup> popup_;
};

}  // namespace orv
