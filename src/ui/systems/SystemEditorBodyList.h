#pragma once
// The system editor's left column: the list of stars and their bodies (sections "Primary" and
// "Companion" once there are two stars), and the bar that adds, duplicates and deletes bodies
// and adds or removes stars. The list's selection is the session's; rebuild() reads it again.

#include <QWidget>

class QListWidget;
class QMenu;
class QToolButton;

namespace orv {

class SystemEditorSession;

class SystemEditorBodyList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 240;

    explicit SystemEditorBodyList(SystemEditorSession& session, QWidget* parent = nullptr);

    // Rows from the session's system, the session's selection current.
    void rebuild();
    // The selection and the controls' enabled states only.
    void showSelection();

    QListWidget* list() const { return list_; }
    QToolButton* addButton() const { return add_; }
    QToolButton* duplicateButton() const { return duplicate_; }
    QToolButton* deleteButton() const { return delete_; }
    QToolButton* starButton() const { return star_; }
    QMenu* addMenu() const { return addMenu_; }
    QMenu* starMenu() const { return starMenu_; }
    // Fills the menus as they are about to open (tests call these directly).
    void fillAddMenu();
    void fillStarMenu();

private:
    void selectionMoved();

    SystemEditorSession& session_;
    QListWidget* list_;
    QToolButton* add_;
    QToolButton* duplicate_;
    QToolButton* delete_;
    QToolButton* star_;
    QMenu* addMenu_;
    QMenu* starMenu_;
    bool showing_ = false;
};

}  // namespace orv
