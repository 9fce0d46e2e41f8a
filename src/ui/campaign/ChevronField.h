#pragma once
// A caption over a value between two chevron buttons (the Year, Month and Day fields of the
// controls panel). The chevrons report a step; the value itself is a button only where pressing
// it does something (the Month field's return to the campaign's month).

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace orv {

class ChevronField : public QWidget {
    Q_OBJECT
public:
    // `valuePressable`: the value is a button that emits valuePressed.
    ChevronField(const QString& caption, const QString& accessibleName, bool valuePressable, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setValue(const QString& value);
    QString value() const;
    QString caption() const;
    QToolButton* backButton() const { return back_; }
    QToolButton* forwardButton() const { return forward_; }
    QPushButton* valueButton() const { return valueButton_; }

Q_SIGNALS:
    void stepped(int delta);
    void valuePressed();

private:
    QLabel* caption_;
    QToolButton* back_;
    QToolButton* forward_;
    QLabel* valueLabel_ = nullptr;
    QPushButton* valueButton_ = nullptr;
};

}  // namespace orv
