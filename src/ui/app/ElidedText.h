#pragma once
// One line of text that elides with "…" when it does not fit, and then carries the whole text as
// its tool tip. Its width follows the space it is given, never the length of its text.

#include <QString>
#include <QWidget>

#include <string_view>

namespace orv {

class ElidedText : public QWidget {
    Q_OBJECT
public:
    explicit ElidedText(QWidget* parent = nullptr);

    void setText(std::string_view text);
    void setText(const QString& text);
    // The text as given (up to the part that is ever shown).
    QString text() const { return text_; }
    // What is drawn now, at the current width.
    QString shownText() const { return shown_; }
    bool isElided() const { return shown_ != text_; }
    void setElideMode(Qt::TextElideMode mode);
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Whether the text fits may have changed (the tool tip follows).
    void elisionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setBoundedText(const QString& shown);
    void relayout();

    QString text_;
    QString shown_;
    Qt::TextElideMode mode_ = Qt::ElideRight;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace orv
