#pragma once
// The controls floating over the star map's top-leading corner: the system search, the view
// mode, and the collapsible Map Controls section with the layer switches, the three filters and,
// in referee view, the Awareness section and the faction filter. Every control writes its
// setting into the universe at once; the universe saves the map settings 0.4 s after the last.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QFrame>

#include "core/map/MapDisplaySettings.h"

#include <functional>
#include <map>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orv {

class FactionFilterRow;
class FilterMenuButton;
class TradeCodeFilterRow;
class VelmariUniverse;
struct TradeCodeCensus;

class MapControlsPanel : public QFrame {
    Q_OBJECT
public:
    MapControlsPanel(VelmariUniverse& universe, std::function<TradeCodeCensus()> census,
                     QWidget* parent = nullptr);

    // Reads the universe again (the settings, which rows to show, the filter summaries).
    void refresh();
    // The panel takes its content's height, at most `maxHeight`; the rest scrolls.
    void fitTo(int maxHeight);

    QLineEdit* searchField() const { return search_; }
    QToolButton* clearSearchButton() const { return clear_; }
    QPushButton* viewModeButton(MapViewMode mode) const;
    QToolButton* mainHeader() const { return mainHeader_; }
    QToolButton* awarenessHeader() const { return awarenessHeader_; }
    QCheckBox* switchBox(MapSwitch which) const { return switches_.at(which); }
    QCheckBox* gridCodeBox() const { return gridCode_; }
    FilterMenuButton* categoryMenu() const { return categories_; }
    TradeCodeFilterRow* tradeCodeRow() const { return tradeCodes_; }
    FactionFilterRow* factionRow() const { return factions_; }

Q_SIGNALS:
    // Return in the search field, with its text.
    void searchSubmitted(const QString& query);
    void heightChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCheckBox* addSwitch(MapSwitch which, const QString& title, QVBoxLayout* layout, int indent = 0);
    void setMainOpen(bool open);
    void setAwarenessOpen(bool open);
    void refreshHeaders();

    VelmariUniverse& universe_;
    std::function<TradeCodeCensus()> census_;
    bool mainOpen_ = false;
    bool awarenessOpen_ = false;
    int maxHeight_ = QWIDGETSIZE_MAX;
    QScrollArea* scroll_;
    QWidget* content_;
    QLineEdit* search_;
    QToolButton* clear_;
    std::map<MapViewMode, QPushButton*> modes_;
    QToolButton* mainHeader_;
    QWidget* mainSection_;
    std::map<MapSwitch, QCheckBox*> switches_;
    FilterMenuButton* categories_;
    QCheckBox* gridCode_;
    TradeCodeFilterRow* tradeCodes_;
    QWidget* awarenessGroup_;
    QToolButton* awarenessHeader_;
    QWidget* awarenessSection_;
    QFrame* factionDivider_;
    FactionFilterRow* factions_;
};

}  // namespace orv
