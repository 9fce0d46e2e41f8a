/*
 * Styles a plain text box and reports its text changes as notesEdited(), except those setNotes()
 * makes while showing_ is up.
 */
#include "ui/systems/PlainNotesEdit.h"

namespace orv {

PlainNotesEdit::PlainNotesEdit(const QColor& background, const QColor& border, QWidget* parent)
    : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(8);
    // The style rule opened here is closed by whichever border branch follows, so both must end
    // with the brace.
    QString style =
        QStringLiteral("QPlainTextEdit { background: %1; border-radius: 8px; ").arg(background.name());
    style += border.isValid() ? QStringLiteral("border: 1px solid %1; }").arg(border.name())
                              : QStringLiteral("border: none; }");
    setStyleSheet(style);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            Q_EMIT notesEdited(toPlainText());
    });
}

void PlainNotesEdit::setNotes(const QString& text) {
    // Setting the same text again would reset the cursor and the undo history.
    if (toPlainText() == text)
        return;
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

}  // namespace orv
