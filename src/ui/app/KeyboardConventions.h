#pragma once
// What a Linux desktop user expects of the keyboard, for every window of the application: Return
// and Enter press the focused button (Qt leaves that to dialogs), and a scroll area is a Tab stop
// only when nothing inside it can take the focus (a page of text to scroll), so Tab goes straight
// to the controls it holds. A text area (notes, a description, a page of text) that the keyboard
// reaches shows the focus ring around it, which its own frame does not. Installed on the
// application once.

#include <QObject>
#include <QPointer>

class QFocusFrame;

namespace orv {

class KeyboardConventions : public QObject {
    Q_OBJECT
public:
    explicit KeyboardConventions(QObject* parent = nullptr);
    ~KeyboardConventions() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QFocusFrame> ring_;  // one at a time, around the focused text area
};

}  // namespace orv
