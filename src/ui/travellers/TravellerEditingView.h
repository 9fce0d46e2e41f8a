#pragma once
// The Traveller form, for a new Traveller or an existing one: identity and portrait,
// characteristics, skills, the five gear lists, finances, training and notes with their
// associates, then "Create Traveller"/"Save Changes" and, when the host gives one, "Cancel".
// Lays out TravellerForm and forwards input to it; the universe changes only when the save
// button is pressed. While the stored Traveller is changed or removed elsewhere, a notice says
// so and offers to reload it.
//
// Any screen may host it (the Travellers screen, the campaign roster). The host says what follows
// a save and a cancel; a callback that replaces the form removes it with deleteLater, since the
// form's own slot is still running.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include "core/travellers/editing/TravellerForm.h"
#include "core/util/TaskRunner.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orv {

struct AppContext;
class NumberStepper;
class StoredRecordNotice;
class TravellerPortraitControl;
class TravellerRowSection;
class WholeNumberField;

class TravellerEditingView : public FormPage {
    Q_OBJECT
public:
    // The form of the Traveller with `travellerID` in the open universe, or an empty one for a
    // new Traveller (none, or an id no Traveller has). Without `onSave` a creation clears the form
    // for the next one; without `onCancel` there is no "Cancel".
    TravellerEditingView(AppContext& context, const std::optional<Uuid>& travellerID,
                         std::function<void(const Traveller&)> onSave = {}, std::function<void()> onCancel = {},
                         QWidget* parent = nullptr);
    // The same in `universe` rather than the open one.
    TravellerEditingView(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                         const std::optional<Uuid>& travellerID, std::function<void(const Traveller&)> onSave = {},
                         std::function<void()> onCancel = {}, QWidget* parent = nullptr);
    ~TravellerEditingView() override;

    const TravellerForm& form() const { return form_; }
    QLabel* titleLabel() const { return title_; }
    StoredRecordNotice* notice() const { return notice_; }
    TravellerPortraitControl* portrait() const { return portrait_; }
    // The text field of the form's field with that title ("Name", "Skill in training", "Adventure").
    QLineEdit* textField(const QString& title) const;
    QCheckBox* switchNamed(const QString& title) const;  // "TAS Membership", "NPC"
    NumberStepper* stepper(TravellerForm::Stepper stepper) const;
    QLabel* stepperLabel(TravellerForm::Stepper stepper) const;
    // "Salary", "Cash", "Bank", "Debt", "Pension", "Monthly Payment", "Living Expenses".
    WholeNumberField* numberField(const QString& title) const;
    QWidget* npcRow() const { return npcRow_; }
    TravellerRowSection* section(TravellerForm::List list) const { return sections_[static_cast<std::size_t>(list)]; }
    QPushButton* associateButton(AssociateRelationship relationship) const;
    QPlainTextEdit* notesEditor() const { return notes_; }
    QPushButton* cancelButton() const { return cancel_; }

    // "Create Traveller"/"Save Changes": the typed numbers first, then the save.
    void save();
    // "Choose Picture…" and "Remove Picture".
    void choosePicture();
    void removePicture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Binding {
        QWidget* control;
        QString title;
        std::function<void()> show;  // the form's value into the control
    };

    void buildIdentity();
    void buildCharacteristics();
    void buildLists();
    void buildFinancesAndTraining();
    void buildNotes();
    QLineEdit* addTextField(const QString& title, std::string& value, int maximumWidth);
    QCheckBox* addSwitch(const QString& title, bool& value);
    WholeNumberField* addNumberField(const QString& title, std::int64_t& value, int width);
    QWidget* addStepper(TravellerForm::Stepper stepper, bool large);
    const Binding* bindingNamed(const QString& title) const;

    // Shows every value of the form again (at the start, after a save or a reload).
    void display();
    void showSaveButton();
    void showPortrait();
    void showNotice();
    void reload();

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    TravellerForm form_;
    std::vector<Binding> bindings_;
    std::array<NumberStepper*, 12> steppers_{};
    std::array<QLabel*, 12> stepperLabels_{};
    std::array<TravellerRowSection*, 6> sections_{};
    std::array<QPushButton*, 4> associates_{};
    QLabel* title_ = nullptr;
    StoredRecordNotice* notice_ = nullptr;
    TravellerPortraitControl* portrait_ = nullptr;
    QLineEdit* name_ = nullptr;
    QWidget* npcRow_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::string shownPicture_;
    bool pictureShown_ = false;
    bool focused_ = false;
    TaskHandle portraitTask_;
};

}  // namespace orv
