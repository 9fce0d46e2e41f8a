/*
 * Turns search hits into a scrolling column of clickable rows and emits the title of the row that
 * is clicked. setResults is where rows are made and removed: it compares the new hits with its
 * kept copy, deletes the old buttons, then builds a button holding two labels for each hit. A hit,
 * its button and its place in the column share one index.
 */
#include "ui/wiki/WikiResultsList.h"

#include "ui/app/LayoutButton.h"
#include "ui/app/QtText.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orv {
namespace {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // titles and snippets come from the wiki
    label->setWordWrap(true);
    // Lets a click on the text reach the button underneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

WikiResultsList::WikiResultsList(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // the rows are the Tab stops; the area follows the focused one
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(8, 8, 8, 8);
    column_->setSpacing(4);
    // Takes up spare height, so that a few rows stay at the top. Rows are inserted before it.
    column_->addStretch(1);
    setWidget(content);
}

void WikiResultsList::setResults(const std::vector<WikiSearchResult>& results) {
    if (results == results_)
        return;
    results_ = results;
    // A deleted widget leaves its layout, so afterwards the column holds just the stretch again.
    for (LayoutButton* row : rows_)
        delete row;
    rows_.clear();
    QWidget* content = widget();
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const WikiSearchResult& hit = results_[i];
        auto* row = new LayoutButton(content);
        row->setFlat(true);
        auto* face = new QVBoxLayout(row);
        face->setContentsMargins(6, 4, 6, 4);
        face->setSpacing(2);
        const QString title = toQString(hit.title);
        QLabel* heading = plainLabel(title, row);
        QFont headline = heading->font();
        headline.setBold(true);
        headline.setPointSizeF(headline.pointSizeF() * 1.1);
        heading->setFont(headline);
        face->addWidget(heading);
        QLabel* snippet = plainLabel(toQString(hit.snippet), row);
        QFont caption = snippet->font();
        caption.setPointSizeF(caption.pointSizeF() * 0.9);
        snippet->setFont(caption);
        snippet->setForegroundRole(QPalette::PlaceholderText);
        // Two lines at most: what follows is cut off.
        snippet->setMaximumHeight(QFontMetrics(caption).lineSpacing() * 2);
        // A hidden label takes no room, so a hit without a snippet gives a lower row.
        snippet->setVisible(!hit.snippet.empty());
        face->addWidget(snippet);
        row->setAccessibleName(title);
        connect(row, &QPushButton::clicked, this, [this, title] { Q_EMIT chosen(title); });
        column_->insertWidget(static_cast<int>(i), row);
        rows_.push_back(row);
    }
    verticalScrollBar()->setValue(0);
}

}  // namespace orv
