#pragma once
// The Generator tool's screen: location, name and options on the left, "Generate System" and
// the commit button above, and the preview of the rolled system with the editor of its main
// world. A form over GeneratorScreenModel; only the commit button writes the universe.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/generation/GeneratorScreenModel.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orv {

struct AppContext;
class AppRegistry;
class ElidedText;
class NotesEditor;
class NumberStepper;
class StarSystemView;
class SystemWorldsView;
class VelmariUniverse;
class WorldEditPanel;

class SystemGeneratorView : public QWidget {
    Q_OBJECT
public:
    explicit SystemGeneratorView(const AppContext& context, QWidget* parent = nullptr);
    ~SystemGeneratorView() override;

    GeneratorScreenModel& model() { return model_; }
    // The main world's editor, null while the shown system has no main world.
    WorldEditPanel* worldEditor() const { return worldEditor_; }
    QPushButton* commitButton() const { return commit_; }
    QPushButton* generateButton() const { return generate_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildLocationRow();
    QWidget* buildOptions();
    QWidget* buildPreview();
    QCheckBox* addToggle(QVBoxLayout* layout, const QString& title, bool SystemGenerator::Options::*field);
    void generate();
    void commit();
    void refreshOptions();
    void refreshLocation();
    void refreshUniverseTexts();
    void refreshPreview();
    void fillTechLevels();

    const AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    GeneratorScreenModel model_;

    QPushButton* commit_ = nullptr;
    QPushButton* generate_ = nullptr;
    ElidedText* hex_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* sectorXLabel_ = nullptr;
    QLabel* sectorYLabel_ = nullptr;
    NumberStepper* sectorX_ = nullptr;
    NumberStepper* sectorY_ = nullptr;
    NumberStepper* column_ = nullptr;
    NumberStepper* row_ = nullptr;
    QCheckBox* randomStar_ = nullptr;
    QCheckBox* binary_ = nullptr;
    QCheckBox* randomLuminosity_ = nullptr;
    QComboBox* spectralType_ = nullptr;
    QComboBox* temperature_ = nullptr;
    QComboBox* luminosity_ = nullptr;
    QLabel* techHeading_ = nullptr;
    QWidget* scaleLockRow_ = nullptr;
    QLabel* scaleLock_ = nullptr;
    QCheckBox* swn_ = nullptr;
    QCheckBox* randomTL_ = nullptr;
    QLabel* techMenuTitle_ = nullptr;
    QComboBox* techLevel_ = nullptr;
    QCheckBox* aware_[3] = {};
    QCheckBox* surveyed_ = nullptr;
    StarSystemView* summary_ = nullptr;
    SystemWorldsView* worlds_ = nullptr;
    NotesEditor* notes_ = nullptr;
    QVBoxLayout* previewLayout_ = nullptr;
    WorldEditPanel* worldEditor_ = nullptr;
};

// What the generation area adds to the application: the Generator tool's screen.
void registerGeneration(AppRegistry& registry);

}  // namespace orv
