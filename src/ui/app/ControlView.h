#pragma once
// The main window's content: the sidebar (dice roller, tools and factions, universe menu and
// About button) and the detail area showing the chosen tool.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/app/ControlViewModel.h"
#include "core/app/UniverseIdTracker.h"
#include "core/app/UniverseMenu.h"
#include "ui/app/AppContext.h"

#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace orv {

class RollerView;

class ControlView : public QWidget {
    Q_OBJECT
public:
    using Destination = orv::Destination;

    explicit ControlView(AppContext& context, QWidget* parent = nullptr);
    ~ControlView() override;

    ControlViewModel& model() { return model_; }
    UniverseMenu& universeMenu() { return menu_; }
    QTreeWidget* sidebarList() const { return tree_; }
    QWidget* detailScreen() const { return screen_; }
    QToolButton* universeMenuButton() const { return universeButton_; }
    RollerView* roller() const { return roller_; }
    // Fills `menu` with the universe menu's items (done each time it opens).
    void fillUniverseMenu(QMenu* menu);

private:
    void bindUniverse();
    void currentUniverseReplaced();
    void rebuildSidebar();
    void showSelection();
    void refreshDetail();
    void itemClicked(QTreeWidgetItem* item);
    QWidget* buildFooter();

    AppContext& context_;
    ControlViewModel model_;
    UniverseMenu menu_;
    UniverseIdTracker tracker_;
    ScopedConnection universeConnection_;

    QSplitter* splitter_;
    RollerView* roller_;
    QLabel* title_;
    QTreeWidget* tree_;
    QToolButton* universeButton_;
    QVBoxLayout* detailLayout_;
    QWidget* screen_ = nullptr;
    std::string screenIdentity_;
    std::vector<Destination> rowDestinations_;
    bool rebuilding_ = false;
};

}  // namespace orv
