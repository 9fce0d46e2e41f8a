#pragma once
// Inline Markdown on a printed page, where nothing is selected or clicked: the styled runs drawn
// straight onto the page, laid out once at the width it is printed at, its plain text in the
// page's text colour. The text is never read as HTML, so markup in it is shown as typed.

#include <QTextDocument>
#include <QWidget>

namespace orv {

class PrintedMarkdown : public QWidget {
public:
    // `width`: the width it is printed at, its hints' width, so layouts ask for that width alone.
    PrintedMarkdown(const QString& markdown, const QFont& font, int width, QWidget* parent = nullptr);

    QString plainText() const { return document_.toPlainText(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Layouts take its height for the width they give it; the hint lays nothing out again.
    QSize sizeHint() const override { return {hintWidth_, heightForWidth(hintWidth_)}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int hintWidth_;
    mutable QTextDocument document_;
    mutable int laidOutWidth_ = -1;
    mutable int laidOutHeight_ = 0;
};

}  // namespace orv
