#pragma once
// The pieces the market area's sections share: their fonts and colours, the header button whose
// face is a row of labels with a disclosure chevron, the small symbol labels ("At focus",
// "1 jump"), and a list that is rebuilt from the session without losing the keyboard focus.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <string_view>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace orv {

class LayoutButton;

namespace tradeSection {

QFont headline();
QFont smallCaption();
QColor green();
// The same green dark enough for small text on the screen's light background (4.5:1 and more).
QColor greenText();

// A label in `font`; secondary text when asked; `width` fixes its width when above 0.
QLabel* text(const QString& value, const QFont& font, QWidget* parent, bool secondary = false, int width = 0);
void setTextColor(QLabel* label, const QColor& color);
// A symbol and a text side by side, both in `color`, in the smallest caption font.
QWidget* symbolLabel(std::string_view symbol, const QString& value, const QColor& color, QWidget* parent);
// A symbol alone, drawn in `color` (the text colour when invalid) at `pixels`.
QLabel* symbol(std::string_view name, const QColor& color, int pixels, QWidget* parent);

// A plain button whose face is a row (centre-aligned, `spacing` apart) that starts with a
// disclosure chevron; the caller adds the row's labels.
struct DisclosureButton {
    LayoutButton* button;
    QHBoxLayout* row;
    QLabel* chevron;
};
DisclosureButton disclosureButton(bool open, int spacing, QWidget* parent);
void showOpen(QLabel* chevron, bool open);

// Names a widget for the keyboard focus: after a rebuild the widget of the same key gets the
// focus back.
void setFocusKey(QWidget* widget, const QString& key);

// A vertical list whose widgets are thrown away and made again on each rebuild. The old ones are
// deleted later, since a rebuild may run inside one of their own click handlers; the widget that
// had the focus hands it to its namesake in the new list, or to `header`. The new widgets follow
// `header` in the tab order.
class RebuiltList {
public:
    RebuiltList(QVBoxLayout* layout, QWidget* owner) : layout_(layout), owner_(owner) {}
    void rebuild(const std::function<void(QVBoxLayout*)>& fill, QWidget* header);
    QVBoxLayout* layout() const { return layout_; }

private:
    QVBoxLayout* layout_;
    QWidget* owner_;
};

}  // namespace tradeSection
}  // namespace orv
