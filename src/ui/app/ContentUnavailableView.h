#pragma once
// The placeholder shown where there is no content: a large symbol, a title and a description.

#include <QWidget>
#include <string_view>

class QLabel;

namespace orv {

class ContentUnavailableView : public QWidget {
    Q_OBJECT
public:
    ContentUnavailableView(const QString& title, std::string_view symbol, const QString& description,
                           QWidget* parent = nullptr);
    QString title() const;
    void setTitle(const QString& title);
    QString description() const;

private:
    QLabel* title_;
    QLabel* description_;
};

}  // namespace orv
