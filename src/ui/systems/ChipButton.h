#pragma once
// A chip that is a button: the faction chips that open their faction's summary.

#include <QAbstractButton>
#include <QColor>

#include <string>
#include <string_view>

namespace orv {

struct FactionBadge;

class ChipButton : public QAbstractButton {
    Q_OBJECT
public:
    ChipButton(const QString& text, const QColor& background, const QColor& foreground,
               std::string_view symbol = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    QColor foreground_;
    std::string symbol_;
};

// The faction's category symbol and short name in its colours; its full name as hover help.
ChipButton* factionBadgeButton(const FactionBadge& badge, QWidget* parent = nullptr);

}  // namespace orv
