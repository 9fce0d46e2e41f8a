#pragma once
// The system editor's header form: name, awareness and surveyed switches, the G and B counts on
// the left; the location line, sector steppers, column and row fields and the notes on the
// right. Every control writes to the editor session; refresh() shows the session's values.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orv {

class NumberStepper;
class PlainNotesEdit;
class SystemEditorSession;
class TextStepper;

class SystemEditorHeader : public QWidget {
    Q_OBJECT
public:
    explicit SystemEditorHeader(SystemEditorSession& session, QWidget* parent = nullptr);

    void refresh();

    QLineEdit* nameField() const { return name_; }
    QCheckBox* firstAwareness() const { return first_; }
    QCheckBox* secondAwareness() const { return second_; }
    TextStepper* gasGiantStepper() const { return gasGiants_; }
    TextStepper* sectorXStepper() const { return sectorX_; }
    NumberStepper* columnField() const { return column_; }
    NumberStepper* rowField() const { return row_; }
    QLabel* locationLine() const { return location_; }
    PlainNotesEdit* notesEditor() const { return notes_; }

private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();

    SystemEditorSession& session_;
    QLineEdit* name_ = nullptr;
    QCheckBox* first_ = nullptr;
    QCheckBox* second_ = nullptr;
    QCheckBox* other_ = nullptr;
    QCheckBox* surveyed_ = nullptr;
    TextStepper* gasGiants_ = nullptr;
    TextStepper* belts_ = nullptr;
    QLabel* location_ = nullptr;
    TextStepper* sectorX_ = nullptr;
    TextStepper* sectorY_ = nullptr;
    NumberStepper* column_ = nullptr;
    NumberStepper* row_ = nullptr;
    PlainNotesEdit* notes_ = nullptr;
};

}  // namespace orv
