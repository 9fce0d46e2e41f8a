#pragma once
// The bar above a pushed screen of the Systems tool: a back button naming the screen below, the
// screen's title and its actions. Alt+Left and Escape go back as well.

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QShortcut;

namespace orv {

class NavigationHeader : public QWidget {
    Q_OBJECT
public:
    NavigationHeader(const QString& backTitle, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    QPushButton* backButton() const { return back_; }
    // Adds a button at the trailing end.
    QPushButton* addAction(const QString& text);
    // Screens that hold unsaved edits keep Escape for their fields; Alt+Left still goes back.
    void setEscapeGoesBack(bool on);

Q_SIGNALS:
    void backRequested();

private:
    QPushButton* back_;
    QLabel* title_;
    QHBoxLayout* layout_;
    QShortcut* escape_ = nullptr;
};

}  // namespace orv
