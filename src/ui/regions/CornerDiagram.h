#pragma once
// A small flat-topped hexagon with its six corners numbered 1 to 6 (clockwise from the right,
// as anchors count them), the chosen corner highlighted.

#include <QWidget>

namespace orv {

class CornerDiagram : public QWidget {
    Q_OBJECT
public:
    explicit CornerDiagram(QWidget* parent = nullptr);

    void setSelected(qint64 corner);
    qint64 selected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 selected_ = 0;
};

}  // namespace orv
