/*
 * Keeps a text box as tall as its laid out text. Changes of the text, the layout and the width all
 * lead to fit(), which fixes the height to fittedHeight(), the same value the size hints report.
 */
#include "ui/systems/NotesEditor.h"

#include "ui/app/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

namespace orv {

NotesEditor::NotesEditor(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(6);
    setStyleSheet(
        QStringLiteral("QTextEdit { border: 1px solid %1; border-radius: 6px; background: transparent; }")
            .arg(Theme::color(ThemeColor::groupLocationCampaign).darker(140).name()));
    // Rewrapping can change the height while the text stays the same.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &NotesEditor::fit);
    connect(this, &QTextEdit::textChanged, this, [this] {
        fit();
        if (!showing_)
            Q_EMIT notesEdited(toPlainText());
    });
    fit();
}

void NotesEditor::setNotes(const QString& text) {
    if (toPlainText() == text)
        return;
    // textChanged fires inside setPlainText(), so the flag is still up when the handler checks it.
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

int NotesEditor::fittedHeight() const {
    // The document lays itself out at the viewport's width; an empty one still measures a line.
    const int lineHeight = fontMetrics().lineSpacing();
    // The lower bound is one line with both margins: a spacing of 16 and a margin of 6 give 28,
    // and a frame of 1 makes the widget 30 high.
    const qreal documentHeight =
        std::max<qreal>(document()->size().height(), lineHeight + 2 * document()->documentMargin());
    return qCeil(documentHeight) + 2 * frameWidth();
}

void NotesEditor::fit() {
    const int height = fittedHeight();
    if (height != this->height())
        setFixedHeight(height);
    updateGeometry();
    // The height follows the text, so nothing is left to scroll; keep the first line in place.
    verticalScrollBar()->setValue(0);
}

QSize NotesEditor::sizeHint() const {
    return {QTextEdit::sizeHint().width(), fittedHeight()};
}

QSize NotesEditor::minimumSizeHint() const {
    return {60, fittedHeight()};
}

void NotesEditor::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // fit() changes the height and so leads back here; reacting to the width alone ends the cycle.
    if (event->size().width() != event->oldSize().width())
        fit();
}

}  // namespace orv
