#pragma once
// A combo box for names that may not fit (bodies, systems, Travellers): the chosen entry is drawn
// elided in the middle with "…" and carries its whole text as its tool tip; the open list elides
// its rows the same way and shows an elided row whole in its tool tip. Its width follows a typical
// entry, never the longest one, so a list of thousands is not measured.

#include <QComboBox>

namespace orv {

class ElidingComboBox : public QComboBox {
    Q_OBJECT
public:
    // Wide enough for `typicalCharacters` characters.
    explicit ElidingComboBox(int typicalCharacters = 18, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace orv
