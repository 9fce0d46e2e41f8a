#pragma once
// A short caption-font text (with an optional symbol before it) on a rounded rectangle: the
// world-tag chips, faction badges and rutter badges. The list rows paint the same shape.

#include <QColor>
#include <QWidget>
#include <string>
#include <string_view>

namespace orv {

struct FactionBadge;
struct RutterDestination;

class Chip : public QWidget {
    Q_OBJECT
public:
    Chip(const QString& text, const QColor& background, const QColor& foreground,
         std::string_view symbol = {}, QWidget* parent = nullptr);

    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QSize measure(const QString& text, bool withSymbol);
    static void paint(QPainter& painter, const QRect& rect, const QString& text, const QColor& background,
                      const QColor& foreground, std::string_view symbol);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor background_;
    QColor foreground_;
    std::string symbol_;
};

Chip* worldTagChip(const QString& text, QWidget* parent = nullptr);
// The category symbol and short name in the faction's colour; the full name as hover help.
Chip* factionBadgeChip(const FactionBadge& badge, QWidget* parent = nullptr);
Chip* rutterBadgeChip(const RutterDestination& destination, QWidget* parent = nullptr);

}  // namespace orv
