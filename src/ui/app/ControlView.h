#pragma once
// The main window's content: the sidebar (dice roller, tools and factions, universe menu and
// About button) and the detail area showing the chosen tool.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/app/ControlViewModel.h"
#include "core/app/UniverseIdTracker.h"
#include "core/app/UniverseMenu.h"
#include "ui/app/AppContext.h"
#include "ui/app/LayoutButton.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace orv {

class ElidedText;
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
    LayoutButton* universeMenuButton() const { return universeButton_; }
    // The name on the universe menu's button, elided to its width.
    ElidedText* universeMenuName() const { return universeName_; }
    // The open universe's name at the top of the sidebar, elided to its width.
    ElidedText* sidebarTitle() const { return title_; }
    RollerView* roller() const { return roller_; }
    // Fills `menu` with the universe menu's items (done each time it opens).
    void fillUniverseMenu(QMenu* menu);
    // Puts the footer (universe menu, About) back at the end of the window's tab chain, behind
    // the detail screen: Qt appends a widget that joins the window later (a new screen, a control
    // a screen builds on demand) at the end, which would put it after the footer. The main window
    // calls it before each Tab move.
    void keepFooterLastInTabChain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Which row an item is, so the current row can be found again after a rebuild.
    struct RowKey {
        std::optional<Destination> destination;
        QString category;
        int section = 0;  // 1: "Tools", 2: "FACTIONS"
    };

    void bindUniverse();
    void currentUniverseReplaced();
    void rebuildSidebar();
    void holdToolRows(std::size_t rows);
    // Marks the selected destination's row; `moveCurrent` also makes it the keyboard's row.
    void showSelection(bool moveCurrent);
    void markSelection();
    void refreshDetail();
    void itemClicked(QTreeWidgetItem* item);
    void toggleGroup(QTreeWidgetItem* item);
    std::optional<Destination> destinationOf(const QTreeWidgetItem* item) const;
    RowKey keyOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* itemOf(const RowKey& key) const;
    QTreeWidgetItem* selectedItem() const;
    QWidget* buildFooter();

    AppContext& context_;
    ControlViewModel model_;
    UniverseMenu menu_;
    UniverseIdTracker tracker_;
    ScopedConnection universeConnection_;

    QSplitter* splitter_;
    RollerView* roller_;
    ElidedText* title_;
    QTreeWidget* tree_;
    LayoutButton* universeButton_;
    LayoutButton* aboutButton_ = nullptr;
    ElidedText* universeName_ = nullptr;
    QVBoxLayout* detailLayout_;
    QWidget* screen_ = nullptr;
    std::string screenIdentity_;
    std::vector<Destination> rowDestinations_;
    bool rebuilding_ = false;
    bool showsTravellerTools_ = false;  // what the tool rows were last built for
    bool startFocused_ = false;
};

}  // namespace orv
