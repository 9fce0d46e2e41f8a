#pragma once
// One line of text that ends in an ellipsis when it does not fit, with the whole text as its
// tool tip; it never asks for more width than it is given.

#include <QWidget>

namespace orv {

class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace orv
