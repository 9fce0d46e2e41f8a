#pragma once
// The card of the selected system over the star map's bottom-trailing corner: its name and
// location, buttons for travel times, the wiki, the world window, copying the main world's fact
// sheet and closing, then the main world's profile for the view mode, the system summary and
// the worlds list. It never changes the universe.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QFrame>

#include "core/map/MapViewMode.h"
#include "core/model/HexData.h"

#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orv {

struct AppContext;
class ChipButton;
class StarSystemView;
class SystemWorldsView;
struct SystemCardContent;
class VelmariUniverse;

class SystemOverlayCard : public QFrame {
    Q_OBJECT
public:
    SystemOverlayCard(const AppContext& context, const VelmariUniverse& universe, const HexData& hex,
                      MapViewMode mode, std::function<void()> onClose, int width = 360,
                      QWidget* parent = nullptr);

    // The same hex after an edit, or another view mode; the worlds list keeps its disclosure.
    void setHex(const HexData& hex, MapViewMode mode);
    const GalacticCoordinates& coordinates() const { return hex_.coordinates; }
    // The card takes its content's height, at most 570 points and at most `maxHeight`.
    void fitTo(int maxHeight);

    QString title() const;
    // Every text the card shows, in layout order (the summary boxes included).
    QStringList shownTexts() const;
    QToolButton* travelButton() const { return travel_; }
    QToolButton* wikiButton() const { return wiki_; }
    QToolButton* worldInfoButton() const { return worldInfo_; }
    QToolButton* copyButton() const { return copy_; }
    QToolButton* closeButton() const { return close_; }
    const std::vector<ChipButton*>& factionButtons() const { return factionButtons_; }
    SystemWorldsView* worldsView() const { return worlds_; }
    QWidget* mainWorldSection() const { return mainWorld_; }
    StarSystemView* summaryView() const { return summary_; }

Q_SIGNALS:
    void heightChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillMainWorldSection(const SystemCardContent& card);

    const AppContext& context_;
    const VelmariUniverse& universe_;
    HexData hex_;
    MapViewMode mode_;
    std::function<void()> onClose_;
    int maxHeight_ = 570;
    int width_;
    QLabel* title_;
    QLabel* location_;
    QToolButton* travel_;
    QToolButton* wiki_;
    QToolButton* worldInfo_;
    QToolButton* copy_;
    QToolButton* close_;
    QScrollArea* scroll_;
    QWidget* body_;
    QWidget* mainWorld_ = nullptr;
    QVBoxLayout* bodyLayout_;
    StarSystemView* summary_;
    SystemWorldsView* worlds_;
    std::vector<ChipButton*> factionButtons_;
};

}  // namespace orv
