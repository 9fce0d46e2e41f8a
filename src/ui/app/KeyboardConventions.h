#pragma once
// What a Linux desktop user expects of the keyboard, for every window of the application: Return
// and Enter press the focused button (Qt leaves that to dialogs), and a scroll area is a Tab stop
// only when nothing inside it can take the focus (a page of text to scroll), so Tab goes straight
// to the controls it holds. Installed on the application once.

#include <QObject>

namespace orv {

class KeyboardConventions : public QObject {
    Q_OBJECT
public:
    explicit KeyboardConventions(QObject* parent = nullptr);
    ~KeyboardConventions() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orv
