#pragma once
// The trade screen's "aboard" block: the selected campaign's manifest under its capacity line,
// grouped by destination, with each entry's Deliver or Sell… button and its Jettison menu, and
// the auxiliary tanks that can be dumped. Jettisons are confirmed through the dialog service;
// every action is handed to the screen through a callback, nothing is changed here.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/model/GalacticCoordinates.h"
#include "core/ships/ShipManifest.h"

#include <functional>
#include <optional>
#include <unordered_set>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace orv {

struct Campaign;
class DialogService;
class TradeSession;

class ShipManifestSection : public QWidget {
    Q_OBJECT
public:
    ShipManifestSection(const TradeSession& session, DialogService* dialogs, QWidget* parent = nullptr);

    std::function<void(const ManifestEntry&)> onDeliver;
    std::function<void(const ManifestEntry&)> onSell;
    std::function<void(const ManifestEntry&)> onJettison;
    std::function<void(ShipManifest::AuxiliaryTank)> onJettisonAuxiliaryFuel;

    // Redraws from the campaign and the screen as they are now; the view state stays.
    void refresh();

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    QToolButton* titleButton() const { return title_; }
    QLabel* capacityLine() const { return capacity_; }
    QLabel* warningLine() const { return warning_; }
    QWidget* content() const { return content_; }

    // The object name of a destination group's toggle (none: the group without a destination),
    // kept across rebuilds so the keyboard finds it again.
    static QString groupToggleName(const std::optional<GalacticCoordinates>& destination);

    // The confirmations, as the row menu and the tank buttons ask them.
    void askToJettison(const ManifestEntry& entry);
    void askToJettisonFuel(ShipManifest::AuxiliaryTank tank);

private:
    void rebuild(const Campaign& campaign);
    void toggleGroup(const std::optional<GalacticCoordinates>& destination);

    const TradeSession& session_;
    DialogService* dialogs_;
    bool expanded_ = false;
    std::unordered_set<std::optional<GalacticCoordinates>> expandedDestinations_;
    std::optional<ManifestEntry> entryToJettison_;
    std::optional<ShipManifest::AuxiliaryTank> tankToJettison_;

    QToolButton* title_;
    QLabel* capacity_;
    QLabel* warning_;
    QWidget* content_;
    QVBoxLayout* contentLayout_;
};

}  // namespace orv
