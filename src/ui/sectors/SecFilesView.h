#pragma once
// The "SEC Files" tool screen: a form over SecFilesSession that imports a sector file into the
// open or a new universe and exports a sector as SEC text.

#include <QWidget>

#include "core/sectors/SecFilesSession.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class DialogService;
class NumberStepper;
class OutcomeBox;
class WrappingText;
class UniverseManager;

class SecFilesView : public QWidget {
    Q_OBJECT
public:
    // `form` is the state to start from; `carryOver` receives it when an import opens a new
    // universe (and the shell rebuilds this screen on it).
    SecFilesView(UniverseManager& manager, DialogService& dialogs, SecFilesForm form = {},
                 SecFilesSession::CarryOver carryOver = {}, QWidget* parent = nullptr);
    ~SecFilesView() override;

    SecFilesSession& session() { return *session_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildImportSection();
    QWidget* buildExportSection();
    void refresh();

    std::unique_ptr<SecFilesSession> session_;
    QButtonGroup* destination_ = nullptr;
    QLineEdit* sectorName_ = nullptr;
    NumberStepper* sectorX_ = nullptr;
    NumberStepper* sectorY_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    QWidget* warning_ = nullptr;
    WrappingText* warningText_ = nullptr;
    OutcomeBox* result_ = nullptr;
    OutcomeBox* error_ = nullptr;
    QComboBox* sectorChoice_ = nullptr;
    QWidget* sectorChoiceRow_ = nullptr;
    QLabel* noSectors_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* choose_ = nullptr;
    bool focusOnShow_ = false;  // built on the universe its own import opened: keep the user here
};

}  // namespace orv
