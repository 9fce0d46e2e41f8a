#pragma once
// A notes box of a fixed or bounded height that scrolls its text: plain text only, Tab moves the
// focus on, and setting the text from the model is not reported as an edit.

#include <QPlainTextEdit>

namespace orv {

class PlainNotesEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    // `background` fills the rounded box; `border`, when valid, outlines it.
    PlainNotesEdit(const QColor& background, const QColor& border, QWidget* parent = nullptr);

    // Shows `text` without reporting it; the cursor stays when the text is the same.
    void setNotes(const QString& text);
    QString notes() const { return toPlainText(); }

Q_SIGNALS:
    void notesEdited(const QString& text);

private:
    bool showing_ = false;
};

}  // namespace orv
