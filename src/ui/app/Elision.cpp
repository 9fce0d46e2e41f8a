/*
 * Bounds and elides texts of unknown length, and adds tool tips to item views for rows that do not
 * fit. displayedText cuts a text to a fixed number of characters first; elidedText then measures
 * that prefix, and menuRowText builds on elidedText. The event filter at the top watches a view's
 * viewport and decides at each tool tip request whether the row under the pointer is cut.
 */
#include "ui/app/Elision.h"

#include "core/util/DisplayText.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QObject>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

namespace orv {

namespace {

constexpr qsizetype kShownCharacters = static_cast<qsizetype>(kMeasuredCharacters);

// Tool tips for the view's elided items; lives as long as the view's viewport.
class ElidedItemToolTips : public QObject {
public:
    explicit ElidedItemToolTips(QAbstractItemView* view) : QObject(view->viewport()), view_(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        // Leaving the event unhandled lets the view show the item's own tip.
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect shown = view_->visualRect(index).intersected(view_->viewport()->rect());
        QStyleOptionViewItem option;
        option.initFrom(view_);
        option.font = view_->font();
        option.decorationSize = view_->iconSize();
        // The delegate's size hint is the width the row would like; the visible part of its
        // rectangle is what it has. A hint of 240 against 200 visible pixels counts as elided.
        const bool elided =
            view_->itemDelegateForIndex(index)->sizeHint(option, index).width() > shown.width();
        if (!elided || text.isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), displayedText(text), view_->viewport(), shown);
        return true;
    }

private:
    QAbstractItemView* view_;
};

}  // namespace

QString displayedText(std::string_view text) {
    return toQString(displayText(text));
}

QString displayedText(const QString& text) {
    if (text.size() <= kShownCharacters)
        return text;
    qsizetype cut = kShownCharacters;
    // text.at(cut) is the first unit left out. If it is a low surrogate, its high half sits at cut
    // - 1 and would be left alone at the end, so the cut moves back by one.
    if (text.at(cut).isLowSurrogate())
        --cut;  // never half a character
    return text.left(cut) + QChar(0x2026);
}

QString elidedText(const QString& text, const QFontMetrics& metrics, int width, Qt::TextElideMode mode) {
    return metrics.elidedText(displayedText(text), mode, qMax(0, width));
}

int menuWidthCap(const QWidget* near) {
    // A null widget, or one without a screen, falls back to the primary screen. An available width
    // of 1920 gives 640.
    const QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() / 3 : 640;
}

QString menuRowText(const QString& text, const QFont& font, int maxWidth) {
    // The text is elided before plainMenuText runs, so what that call changes is not measured.
    return plainMenuText(elidedText(text, QFontMetrics(font), maxWidth, Qt::ElideMiddle));
}

void showElidedItemsInToolTips(QAbstractItemView* view) {
    view->viewport()->installEventFilter(new ElidedItemToolTips(view));
}

}  // namespace orv
