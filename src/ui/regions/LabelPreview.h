#pragma once
// The label editor's preview: the text on the map's dark ground in the map's label font, at the
// size (capped) and angle the form gives.

#include <QColor>
#include <QString>
#include <QWidget>

namespace orv {

class LabelPreview : public QWidget {
    Q_OBJECT
public:
    explicit LabelPreview(QWidget* parent = nullptr);

    void present(const QString& text, double pointSize, const QColor& color, double angleDegrees);
    const QString& text() const { return text_; }
    double pointSize() const { return pointSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    double pointSize_ = 18;
    QColor color_ = Qt::white;
    double angle_ = 0;
};

}  // namespace orv
