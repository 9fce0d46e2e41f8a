#pragma once
// The shared form of the star map's filter menus: a borderless button showing a dimmed symbol
// and a one-line summary (cut with an ellipsis when the panel is narrow), whose menu is filled
// afresh each time it opens.

#include <QToolButton>

#include <functional>
#include <string_view>

class QMenu;

namespace orv {

class FilterMenuButton : public QToolButton {
    Q_OBJECT
public:
    FilterMenuButton(std::string_view symbol, QWidget* parent = nullptr);

    void setSummary(const QString& summary);
    QString summary() const { return summary_; }
    // Called with the emptied menu just before it opens.
    void setFill(std::function<void(QMenu&)> fill) { fill_ = std::move(fill); }
    QMenu* filterMenu() const { return menu_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString summary_;
    QMenu* menu_;
    std::function<void(QMenu&)> fill_;
};

}  // namespace orv
