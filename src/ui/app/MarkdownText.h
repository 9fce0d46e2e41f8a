#pragma once
// Shows inline Markdown: styled runs become a QTextDocument built with QTextCursor and
// character formats (HTML would fold the spaces and line breaks the runs keep).

#include "core/app/InlineMarkdown.h"

#include <QFont>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;
class QUrl;

namespace orv {

// The character format of one styled run over the base font.
QTextCharFormat markdownCharFormat(const StyledRun& run, const QFont& base);
// Replaces the document's text with the runs.
void fillMarkdownDocument(QTextDocument* document, const std::vector<StyledRun>& runs, const QFont& base);

// Opens a link from user text in the system's browser or mail program; only http, https and
// mailto addresses are handed over. Returns whether it did.
bool openUserLink(const QUrl& url);

// A read-only label for inline Markdown: no frame, no scroll bars, as tall as its text at its
// width; links open through openUserLink.
class MarkdownLabel : public QTextBrowser {
    Q_OBJECT
public:
    explicit MarkdownLabel(QWidget* parent = nullptr);
    MarkdownLabel(const QString& markdown, QWidget* parent = nullptr);

    void setMarkdown(const QString& markdown);
    QString markdown() const { return markdown_; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // A link that was not opened because its scheme is not allowed.
    void linkRefused(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();

    QString markdown_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace orv
