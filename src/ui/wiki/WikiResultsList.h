#pragma once
// The hits of a wiki search, one flat button per hit: its title, then its snippet dimmed and
// cut to two lines. Choosing one reports the hit's title.

#include <QScrollArea>

#include "core/wiki/WikiAnswers.h"

#include <vector>

class QVBoxLayout;

namespace orv {

class LayoutButton;

class WikiResultsList : public QScrollArea {
    Q_OBJECT
public:
    explicit WikiResultsList(QWidget* parent = nullptr);

    // Rebuilds the rows, unless the hits are those shown.
    void setResults(const std::vector<WikiSearchResult>& results);
    const std::vector<WikiSearchResult>& results() const { return results_; }
    const std::vector<LayoutButton*>& rows() const { return rows_; }

Q_SIGNALS:
    void chosen(const QString& title);

private:
    std::vector<WikiSearchResult> results_;
    std::vector<LayoutButton*> rows_;
    QVBoxLayout* column_;
};

}  // namespace orv
