#pragma once
// One Traveller in full: its portrait (opening the portrait window), name and identity lines,
// "Export to PDF…", "Export Traveller…" and "Edit", and its stat block with the current values
// steppable. It changes the Traveller only through its binding, and saves nothing itself.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travellers/TravellerBinding.h"
#include "core/travellers/TravellerPortraits.h"
#include "core/util/TaskRunner.h"
#include "ui/travellers/SheetFonts.h"

#include <functional>
#include <string>

class QAbstractButton;
class QHBoxLayout;
class QImage;
class QPushButton;

namespace orv {

struct AppContext;
class TravellerStatBlock;

class TravellerDetailView : public QWidget {
    Q_OBJECT
public:
    TravellerDetailView(AppContext& context, TravellerBinding binding, std::function<void()> onEdit,
                        QWidget* parent = nullptr);
    ~TravellerDetailView() override;

    // Reads the Traveller again (its owner calls this when the record changed).
    void refresh();

    void exportPdf();
    void exportTraveller();
    void openPortraitWindow();

    QPushButton* exportPdfButton() const { return exportPdf_; }
    QPushButton* exportTravellerButton() const { return exportTraveller_; }
    QPushButton* editButton() const { return edit_; }
    // Null while the Traveller has no portrait that shows.
    QAbstractButton* portraitButton() const;
    TravellerStatBlock* statBlock() const { return statBlock_; }
    QWidget* identity() const { return identity_; }

private:
    void loadPortrait(const std::string& name);
    void showPortrait(const QImage& image);

    AppContext& context_;
    TravellerBinding binding_;
    std::function<void()> onEdit_;
    TravellerPortraits portraits_;
    SheetFonts fonts_;
    QHBoxLayout* header_;
    QAbstractButton* portrait_;
    QWidget* identity_ = nullptr;
    QPushButton* exportPdf_;
    QPushButton* exportTraveller_;
    QPushButton* edit_;
    TravellerStatBlock* statBlock_;
    std::string portraitName_;
    TaskHandle portraitTask_;
};

}  // namespace orv
