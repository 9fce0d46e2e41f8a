#pragma once
// A plain text that wraps at word boundaries and, where a word is wider than the line (a long
// name without spaces), anywhere inside it, so nothing is ever cut off at the right edge. Its
// size for a width is kept until the text or the font changes.

#include <QColor>
#include <QString>
#include <QWidget>

namespace orv {

class WrappingText : public QWidget {
    Q_OBJECT
public:
    explicit WrappingText(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    // The text's colour; the palette's text colour while invalid.
    void setColor(const QColor& color);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void forgetLayout();

    QString text_;
    QColor color_;
    // The last height asked for and the width of the text on one line: a layout asks again and
    // again while the text stays the same, and each answer lays the text out anew.
    mutable int heightWidth_ = -1;
    mutable int height_ = 0;
    mutable int lineWidth_ = -1;
};

}  // namespace orv
