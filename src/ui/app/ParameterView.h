#pragma once
// One labelled value in a rounded cell ("title: value"), the value wrapping as needed; and a
// row of such pairs in one cell.

#include <QStringList>
#include <QWidget>

class QLabel;

namespace orv {

class ParameterView : public QWidget {
    Q_OBJECT
public:
    ParameterView(const QString& title, const QString& parameter, int viewWidth, QWidget* parent = nullptr);

    // For a cell refreshed in place (a readout that follows a form).
    void setTitle(const QString& title);
    void setParameter(const QString& parameter);
    QString parameter() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_;
    QLabel* parameter_;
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
