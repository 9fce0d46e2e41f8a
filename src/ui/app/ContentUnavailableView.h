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
    // The placeholder of a tool that is not built yet: a neutral symbol, not a warning.
    static ContentUnavailableView* toolNotAvailable(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString symbol() const { return symbol_; }
    QString description() const;
    // Shown as plain text; an empty description hides its line.
    void setDescription(const QString& description);

private:
    QString symbol_;
    QLabel* title_;
    QLabel* description_;
};

}  // namespace orv
