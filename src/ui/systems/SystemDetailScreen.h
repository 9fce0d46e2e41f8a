#pragma once
// The read-only pane of one saved system, pushed by the Systems list: name and location, the
// main world with its profile line, notes, tags, factions and rutters, then the star-system
// summary and the worlds list. It reads the hex again by id whenever the universe changes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/model/HexData.h"
#include "core/systems/SystemDetail.h"

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orv {

class NavigationHeader;
class StarSystemView;
class SystemWorldsView;
class VelmariUniverse;
struct AppContext;
struct EditRoute;

class SystemDetailScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kViewWidth = 500;

    SystemDetailScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe, HexData initialHex,
                       QWidget* parent = nullptr);

    QString title() const;
    QPushButton* editButton() const { return edit_; }
    NavigationHeader* header() const { return header_; }
    StarSystemView* starSystemView() const { return starSystem_; }
    SystemWorldsView* worldsView() const { return worlds_; }
    // Every text shown in the pane, top to bottom (tests read the pane through it).
    QStringList shownTexts() const;
    // The hex shown: the universe's record, or the one the pane opened with once it is removed.
    const HexData& shownHex() const;

Q_SIGNALS:
    void editRequested(const orv::EditRoute& route);
    void backRequested();

private:
    void rebuild();

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    HexData initialHex_;
    NavigationHeader* header_;
    QPushButton* edit_;
    QScrollArea* scroll_;
    QWidget* body_ = nullptr;
    StarSystemView* starSystem_ = nullptr;
    SystemWorldsView* worlds_ = nullptr;
    std::optional<SystemDetail> shownDetail_;  // what the body was built from
    bool worldsOpen_ = false;  // the worlds list's disclosure, kept when the pane redraws
};

}  // namespace orv
