#pragma once
// A plain text that wraps at word boundaries and, where a word is wider than the line (a long
// name without spaces), anywhere inside it, so nothing is ever cut off at the right edge.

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
    QString text_;
    QColor color_;
};

}  // namespace orv
