#pragma once
// Lays its items out left to right and starts a new line when the next one does not fit (chip
// rows, and rows of controls that must stay usable in a narrow pane instead of scrolling
// sideways). Items of one line share its vertical centre; hidden items take no room.

#include <QLayout>
#include <QList>

namespace orv {

class FlowLayout : public QLayout {
public:
    // `spacing` between items and between lines.
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 5) : FlowLayout(parent, spacing, spacing) {}
    FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    // Each line centred in the width, rather than starting at the left.
    void setCentred(bool centred) {
        centred_ = centred;
        invalidate();
    }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false); returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int horizontal_;
    int vertical_;
    bool centred_ = false;
};

}  // namespace orv
