#pragma once
// The root screen of the Systems tool: the search field, the toolbar (UWP reference, random
// system, sort order, subsector filter) and the list of systems, or a placeholder when there is
// nothing to list.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/systems/SystemListSession.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orv {

class ContentUnavailableView;
class SystemListDelegate;
class SystemListModel;
class VelmariUniverse;
struct AppContext;
struct HexData;

class SystemListScreen : public QWidget {
    Q_OBJECT
public:
    SystemListScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                     QWidget* parent = nullptr);
    // Over the universe's cache that the systems area keeps between screens.
    SystemListScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                     std::shared_ptr<SystemListCache> cache, QWidget* parent = nullptr);
    ~SystemListScreen() override;

    SystemListSession& session() { return session_; }
    QLineEdit* searchField() const { return search_; }
    QListView* listView() const { return list_; }
    QWidget* toolbar() const { return toolbar_; }
    QMenu* sortMenu() const { return sortMenu_; }
    QMenu* subsectorMenu() const { return subsectorMenu_; }
    // The content shown: "noSystems", "noResults" or "list".
    QString contentName() const;
    QString noResultsTitle() const;

    // What the row's context menu offers, for the hex at that list row.
    void showRowMenu(int row, const QPoint& globalPosition);
    void lookUpInWiki(int row);
    void deleteRow(int row);

Q_SIGNALS:
    void hexOpened(const orv::HexData& hex);

private:
    void refresh();
    void fillSubsectorMenu();
    void openRow(int row);

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    SystemListSession session_;
    SystemListModel* model_;
    SystemListDelegate* delegate_;
    QLineEdit* search_;
    QWidget* toolbar_;
    QMenu* sortMenu_;
    QMenu* subsectorMenu_;
    QStackedWidget* content_;
    ContentUnavailableView* noSystems_;
    ContentUnavailableView* noResults_;
    QListView* list_;
};

}  // namespace orv
