/*
 * Shows a TravellerRowEditor's rows and turns clicks, keys and the context menu into edit and
 * delete requests. The editor holds the rows: the model reads them on demand, the delegate paints
 * them, and the signals leave each change to the receiver. After a change to the editor, refresh()
 * must run so that the view drops its old indexes, finds its current row again and takes its new
 * height.
 */
#include "ui/travellers/TravellerFormRowList.h"

#include "core/travellers/editing/TravellerRowEditor.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShortcut>
#include <QStyledItemDelegate>

#include <algorithm>

namespace orv {

namespace {

constexpr int kDetailRole = Qt::UserRole + 1;
constexpr int kEditedRole = Qt::UserRole + 2;
constexpr int kMarginV = 2;   // around each row's face
constexpr int kMarginH = 4;
constexpr int kPadding = 3;   // inside it
constexpr int kMinimumRowHeight = 22;

// A row's face: the label, the detail at its right, the tint of the row being edited, a ring for
// the keyboard's current row and a faint fill under the pointer.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The same for each row, which the uniform item sizes and fitHeight() depend on. With a font
    // 16 high a row takes 16 + 2 * (2 + 3) = 26; with one 10 high the sum is 20, so the minimum of
    // 22 applies.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(),
                std::max(kMinimumRowHeight, option.fontMetrics.height() + 2 * (kMarginV + kPadding))};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF face = QRectF(option.rect).adjusted(kMarginH, kMarginV, -kMarginH, -kMarginV);
        QPainterPath rounded;
        rounded.addRoundedRect(face, 4, 4);
        const QPalette& palette = option.palette;
        QColor accent = palette.color(QPalette::Highlight);
        // The edited row's tint wins over the hover fill; the focus ring below is separate and can
        // lie over either.
        if (index.data(kEditedRole).toBool()) {
            accent.setAlphaF(0.15f);
            painter->fillPath(rounded, accent);
        } else if (option.state & QStyle::State_MouseOver) {
            QColor hover = palette.color(QPalette::Text);
            hover.setAlphaF(0.06f);
            painter->fillPath(rounded, hover);
        }
        // State_Active keeps the ring off while the window is in the background.
        if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active)) {
            QColor ring = palette.color(QPalette::Highlight);
            painter->setPen(QPen(ring, 1.5));
            painter->drawPath(rounded);
        }

        const QRect text = face.toRect().adjusted(kPadding + 2, 0, -(kPadding + 2), 0);
        const QFontMetrics& metrics = option.fontMetrics;
        const QString detail = index.data(kDetailRole).toString();
        int detailWidth = 0;
        if (!detail.isEmpty()) {
            // The detail gets at most half the width, so a long one cannot push the label out. In
            // a text width of 200, a detail 130 wide is elided to 100, and the label keeps 200 -
            // 100 - 12 = 88.
            detailWidth = std::min(metrics.horizontalAdvance(detail), text.width() / 2);
            painter->setPen(palette.color(QPalette::PlaceholderText));
            // QRect::right() is left + width - 1, hence the + 1 to end flush with the text's right
            // edge.
            painter->drawText(QRect(text.right() - detailWidth + 1, text.top(), detailWidth, text.height()),
                              Qt::AlignRight | Qt::AlignVCenter,
                              metrics.elidedText(detail, Qt::ElideRight, detailWidth));
        }
        const int labelWidth = std::max(0, text.width() - (detailWidth > 0 ? detailWidth + 12 : 0));
        painter->setPen(palette.color(QPalette::Text));
        painter->drawText(QRect(text.left(), text.top(), labelWidth, text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, labelWidth));
        painter->restore();
    }
};

}  // namespace

// The editor's rows as the list shows them; it reads the editor on every call.
class TravellerFormRowList::Model : public QAbstractListModel {
public:
    Model(const TravellerRowEditor& editor, QObject* parent) : QAbstractListModel(parent), editor_(editor) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: a valid parent is a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(editor_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Checked against the editor's present size, so an index from before a removal yields an
        // empty value instead of reading past the end.
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
            case Qt::AccessibleTextRole: {
                const TravellerRowEditor::Row shown = editor_.row(row);
                QString text = toQString(shown.label);
                // The painted row shows the detail separately and may elide both texts; the
                // tooltip and the accessible text carry them whole, in one string.
                if (role != Qt::DisplayRole && !shown.detail.empty())
                    text += QStringLiteral(" \u2014 ") + toQString(shown.detail);
                return text;
            }
            case kDetailRole:
                return toQString(editor_.row(row).detail);
            case kEditedRole:
                return editor_.isEdited(row);
            default:
                return {};
        }
    }
    // A reset invalidates the view's indexes, the current one included, so refresh() notes the
    // current row first.
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    // Held by reference and not owned: the editor must outlive the list.
    const TravellerRowEditor& editor_;
};

TravellerFormRowList::TravellerFormRowList(const TravellerRowEditor& editor, QWidget* parent)
    : QListView(parent), model_(new Model(editor, this)), menu_(new QMenu(this)) {
    setModel(model_);
    setItemDelegate(new RowDelegate(this));
    setUniformItemSizes(true);
    // Rows are never selected; the view still tracks a current row, which the keyboard and the
    // ring use.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(toQString(std::string(editor.heading())));

    QAction* edit = menu_->addAction(Icons::icon("pencil"), tr("Edit"));
    connect(edit, &QAction::triggered, this, [this] {
        // menuRow_ is -1 until menuFor() has aimed the menu at a row.
        if (menuRow_ >= 0)
            Q_EMIT editRequested(menuRow_, false);
    });
    QAction* remove = menu_->addAction(Icons::icon("trash"), tr("Delete"));
    connect(remove, &QAction::triggered, this, [this] {
        if (menuRow_ >= 0)
            Q_EMIT deleteRequested(menuRow_);
    });

    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT editRequested(index.row(), false);
    });
    // The context menu from the keyboard, for the current row.
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        // WidgetShortcut limits the keys to the list that has the focus; with a wider context,
        // several lists in one window would compete for them.
        auto* shortcut = new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            const QModelIndex index = currentIndex();
            if (index.isValid())
                openMenu(index.row(), viewport()->mapToGlobal(visualRect(index).center()));
        });
    }
    refresh();
}

// If the current row was the last of five and one row goes, min(4, 3) makes the new last row
// current. With no current row, or no rows left, none is set.
void TravellerFormRowList::refresh() {
    const int current = currentIndex().row();
    model_->reset();
    const int rows = model_->rowCount();
    if (current >= 0 && rows > 0) {
        // Put back without scrolling the page: the user did not move.
        const bool autoScrolls = hasAutoScroll();
        // With auto-scroll on, setting the current index would lead to scrollTo(), which moves the
        // surrounding page. The earlier setting is put back afterwards.
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(model_->index(std::min(current, rows - 1)), QItemSelectionModel::NoUpdate);
        setAutoScroll(autoScrolls);
    }
    fitHeight();
}

// Row 0 stands for all rows, as their heights are equal: five rows of 26 give 130 plus the frame.
// An empty list shrinks to the frame alone.
void TravellerFormRowList::fitHeight() {
    const int rows = model_->rowCount();
    const int rowHeight = rows > 0 ? sizeHintForRow(0) : 0;
    setFixedHeight(rows * rowHeight + 2 * frameWidth());
}

// visualRect() answers in viewport coordinates; adding the viewport's position converts them to
// the list's.
QRect TravellerFormRowList::rowRect(int row) const {
    return visualRect(model_->index(row)).translated(viewport()->pos());
}

// The two menu actions read menuRow_ when they are triggered, so the row has to be stored before
// the menu is shown.
QMenu* TravellerFormRowList::menuFor(int row) {
    menuRow_ = row;
    return menu_;
}

void TravellerFormRowList::openMenu(int row, const QPoint& globalPosition) {
    if (row < 0 || row >= model_->rowCount())
        return;
    menuFor(row)->popup(globalPosition);
}

// The list is as tall as its rows, so the base call has little to scroll. The work is done by the
// nearest enclosing scroll area whose content holds this list. Nothing above the list moves while
// auto-scroll is off, which refresh() relies on.
void TravellerFormRowList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QListView::scrollTo(index, hint);
    if (!index.isValid() || !hasAutoScroll())
        return;
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(above);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(this))
            continue;
        const QRect row = visualRect(index);
        const QPoint centre = viewport()->mapTo(area->widget(), row.center());
        // The vertical margin counts from the row's centre: for a row 26 high, 26 on either side
        // covers the row and 13 beyond each edge, as far as the page can scroll.
        area->ensureVisible(centre.x(), centre.y(), 0, row.height());
        return;
    }
}

void TravellerFormRowList::keyPressEvent(QKeyEvent* event) {
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space;
    // Without a current row the key goes on to QListView. The true tells the receiver that the
    // request came from the keyboard.
    if (activates && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        Q_EMIT editRequested(currentIndex().row(), true);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void TravellerFormRowList::contextMenuEvent(QContextMenuEvent* event) {
    // A right click is about the row under the pointer, which becomes current before its menu
    // opens. Beside the rows it ends here, so it cannot open the menu of a current row elsewhere.
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
        if (index.isValid()) {
            setCurrentIndex(index);
            openMenu(index.row(), event->globalPos());
        }
        return;
    }
    const QModelIndex index = currentIndex();
    // A keyboard request has no useful pointer position, so the menu opens at the current row's
    // centre.
    if (index.isValid())
        openMenu(index.row(), viewport()->mapToGlobal(visualRect(index).center()));
}

}  // namespace orv
