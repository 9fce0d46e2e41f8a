#pragma once
// The system editor pushed on the Systems tool's stack: the header form, the list of stars and
// bodies, and the editing pane of the selection, over a working copy held by the editor
// session. "Save Changes" writes it to the universe and goes back once the file holds it (the
// editor waits, its controls off, while the write runs on a worker; after a failure it stays
// with its edits); going back any other way discards it. Escape does not go back here, so a stray key never throws the edits away.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/systems/editing/SystemEditorSession.h"
#include "core/util/Signal.h"

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace orv {

class NavigationHeader;
class StarEditPanel;
class SystemEditorBodyList;
class SystemEditorHeader;
class SystemEditorWorldPane;
class VelmariUniverse;
struct AppContext;

class SystemEditorScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kViewWidth = 500;

    // Edits a working copy of `hex`, taken here.
    SystemEditorScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe, const HexData& hex,
                       QWidget* parent = nullptr);
    ~SystemEditorScreen() override;

    SystemEditorSession& session() { return session_; }
    NavigationHeader* navigation() const { return navigation_; }
    SystemEditorHeader* header() const { return header_; }
    SystemEditorBodyList* bodies() const { return bodies_; }
    QPushButton* generateButton() const { return generate_; }
    QPushButton* saveButton() const { return save_; }
    // What the editing pane shows: the hint, or the pane of the selected world or star.
    QLabel* hint() const { return hint_; }
    SystemEditorWorldPane* worldPane() const { return worldPane_; }
    StarEditPanel* starPanel() const { return starPanel_; }

    void generateWorlds();
    void saveChanges();

Q_SIGNALS:
    // Back to the detail pane: after a save, or when the user goes back (the copy is dropped).
    void dismissed();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void changed(const SystemEditorSession::Changes& changes);
    void rebuildPane();
    // Off while a save's write is still to land, so that no edit made meanwhile is left behind.
    void setEditable(bool editable);
    // The save's write has landed: back when it was written, the edits kept when it failed.
    void writeLanded(bool written);

    AppContext& context_;
    std::shared_ptr<VelmariUniverse> universe_;
    SystemEditorSession session_;
    ScopedConnection sessionConnection_;
    std::optional<SaveWatch> landing_;
    NavigationHeader* navigation_;
    QPushButton* generate_;
    QPushButton* save_;
    SystemEditorHeader* header_ = nullptr;
    SystemEditorBodyList* bodies_ = nullptr;
    QScrollArea* paneScroll_ = nullptr;
    QWidget* pane_ = nullptr;
    QLabel* hint_ = nullptr;
    SystemEditorWorldPane* worldPane_ = nullptr;
    StarEditPanel* starPanel_ = nullptr;
};

}  // namespace orv
