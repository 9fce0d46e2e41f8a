#pragma once
// The data of a gas giant in the world pane: its name, its size picker with the usual range of
// its kind, a note that giants have no surveyed profile, and its notes.

#include <QWidget>

#include "core/util/Uuid.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace orv {

class PlainNotesEdit;
class SystemEditorSession;

class GasGiantPanel : public QWidget {
    Q_OBJECT
public:
    GasGiantPanel(SystemEditorSession& session, Uuid worldId, int viewWidth, QWidget* parent = nullptr);

    void refresh();

    QLineEdit* nameField() const { return name_; }
    QComboBox* sizePicker() const { return size_; }
    QLabel* caption() const { return caption_; }
    PlainNotesEdit* notesEditor() const { return notes_; }

private:
    SystemEditorSession& session_;
    Uuid worldId_;
    QLineEdit* name_;
    QComboBox* size_;
    QLabel* caption_;
    PlainNotesEdit* notes_;
};

}  // namespace orv
