#pragma once
// The "Traveller Map" tool screen: a form over TravellerMapImportSession that imports a sector
// or subsector of the official setting from the Traveller Map service into the open universe.

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

struct AppContext;
class BusySpinner;
class OutcomeBox;

namespace TravellerMapImporter {
class TravellerMapImportSession;
}

class TravellerMapImportView : public QWidget {
    Q_OBJECT
public:
    explicit TravellerMapImportView(const AppContext& context, QWidget* parent = nullptr);
    ~TravellerMapImportView() override;

    TravellerMapImporter::TravellerMapImportSession& session() { return *session_; }

private:
    QWidget* buildSectorSection();
    QWidget* buildWhatSection();
    QWidget* buildImportSection();
    void refresh();

    std::unique_ptr<TravellerMapImporter::TravellerMapImportSession> session_;
    QLineEdit* sectorName_ = nullptr;
    QComboBox* subsector_ = nullptr;
    QComboBox* milieu_ = nullptr;
    QLabel* milieuNote_ = nullptr;
    QCheckBox* worlds_ = nullptr;
    QCheckBox* routes_ = nullptr;
    QCheckBox* borders_ = nullptr;
    QCheckBox* labels_ = nullptr;
    QWidget* worldOptions_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    QCheckBox* generate_ = nullptr;
    QCheckBox* raceFactions_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* cancel_ = nullptr;
    BusySpinner* spinner_ = nullptr;
    QLabel* importText_ = nullptr;
    QLabel* progress_ = nullptr;
    OutcomeBox* result_ = nullptr;
    OutcomeBox* error_ = nullptr;
};

}  // namespace orv
