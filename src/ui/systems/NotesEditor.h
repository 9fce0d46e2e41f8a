#pragma once
// A multi-line notes editor that grows and shrinks with its text, line by line, instead of
// scrolling: never a scroll bar, long words wrap inside its width, an empty note is one line high.
// Tab moves the focus on, so the keyboard alone can leave it.

#include <QTextEdit>

namespace orv {

class NotesEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit NotesEditor(QWidget* parent = nullptr);

    // Shows `text` without reporting it as an edit; the cursor stays when the text is the same.
    void setNotes(const QString& text);
    QString notes() const { return toPlainText(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Every change the user makes.
    void notesEdited(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fittedHeight() const;
    void fit();

    bool showing_ = false;
};

}  // namespace orv
