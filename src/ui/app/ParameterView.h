#pragma once
// One labelled value in a rounded cell ("title: value"), the value wrapping as needed; and a
// row of such pairs in one cell.

#include <QStringList>
#include <QWidget>

namespace orv {

class ParameterView : public QWidget {
    Q_OBJECT
public:
    ParameterView(const QString& title, const QString& parameter, int viewWidth, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ParametersView : public QWidget {
    Q_OBJECT
public:
    // `parameters[i]` belongs to `titles[i]`; a missing parameter shows as empty.
    ParametersView(const QStringList& titles, const QStringList& parameters, int viewWidth, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orv
