#pragma once
// The page an editor form stands on: one column of controls from the top leading corner, on the
// "sidebarBackground" colour, scrolling when the pane is smaller than the form. Headings have a
// little space above them, as the forms of every record editor do.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QScrollArea>

#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace orv {

class FormPage : public QScrollArea {
    Q_OBJECT
public:
    explicit FormPage(QWidget* parent = nullptr);

    // The large title naming the mode ("Region Creation", "Edit Region").
    QLabel* addTitle();
    // A section heading with 5 points of space above it.
    QLabel* addHeading(const QString& text);
    // A dimmed caption line.
    QLabel* addCaption(const QString& text = QString());
    void addWidget(QWidget* widget, int spaceAbove = 0);
    // A row of controls, `spacing` apart, followed by a stretch.
    QHBoxLayout* addRow(std::initializer_list<QWidget*> widgets, int spacing = 20, int spaceAbove = 0);
    // What is left of the height.
    void finish();

    QVBoxLayout* column() const { return column_; }

private:
    QVBoxLayout* column_;
};

// A dimmed label in the caption font.
QLabel* makeCaption(const QString& text = QString());

}  // namespace orv
