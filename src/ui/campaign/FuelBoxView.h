#pragma once
// The fuel box of the jump row: the capacity line over the main tanks' fuel, both centred in the
// caption font, inside a thin outline with softly rounded corners.

#include <QColor>
#include <QString>
#include <QWidget>

namespace orv {

struct FuelBox;

class FuelBoxView : public QWidget {
    Q_OBJECT
public:
    explicit FuelBoxView(QWidget* parent = nullptr);
    void set(const FuelBox& box);

    const QString& capacityLine() const { return capacity_; }
    const QString& fuelLine() const { return fuel_; }
    // The fuel line's colour: orange when the ship holds no fuel.
    QColor fuelLineColour() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString capacity_;
    QString fuel_;
    bool empty_ = false;
};

}  // namespace orv
