/*
 * Shows a column of records, ending in a row for a new one, beside a pane that holds an editor for
 * the choice or a placeholder. refreshRows() stores the source's rows in rows_ and lends them to
 * the list's model, whose roles the delegate paints from. A choice in the list passes through
 * listChoiceChanged() into model_, and refreshDetail() then replaces the pane if it is stale.
 * syncing_ is raised while the code itself changes the list, so that such changes are not taken
 * for a choice.
 */
#include "ui/app/RecordListScreen.h"

#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"
#include "ui/app/SaveMessageLabel.h"
#include "ui/app/Theme.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace orv {

namespace {

// Starts at Qt::UserRole, so these roles cannot collide with the ones Qt defines.
enum Role { kKindRole = Qt::UserRole, kSubtitleRole, kDetailRole, kSwatchRole, kNoteRole, kSquareRole };
enum class RowKind { record, emptyText, newRecord };

QFont scaled(QFont font, qreal factor) {
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

}  // namespace

// The rows as the list shows them: the records (or the empty text), then the new-record row.
class RecordRowsModel : public QAbstractListModel {
public:
    RecordRowsModel(const RecordListTexts& texts, QObject* parent)
        : QAbstractListModel(parent), texts_(texts) {}

    // Changes no data: it makes the view read everything again after the texts behind texts_ were
    // replaced.
    void reset() {
        beginResetModel();
        endResetModel();
    }
    // The rows are borrowed, not copied: the vector has to outlive its use here. Null counts as no
    // records.
    void setRows(const std::vector<RecordListRow>* rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    // With no records the empty text takes row 0 and the new-record row is 1. With three records
    // they take rows 0 to 2 and the new-record row is 3.
    int newRow() const { return recordCount() == 0 ? 1 : recordCount(); }
    int recordCount() const { return rows_ ? static_cast<int>(rows_->size()) : 0; }
    RowKind kind(int row) const {
        if (recordCount() == 0)
            return row == 0 ? RowKind::emptyText : RowKind::newRecord;
        return row < recordCount() ? RowKind::record : RowKind::newRecord;
    }

    // The list is flat, so a valid parent has no children. The count is 2 with no records and 4
    // with three.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : newRow() + 1; }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // The empty text can't be selected, and chooseRow() relies on this flag to refuse it.
        if (kind(index.row()) == RowKind::emptyText)
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const RowKind k = kind(index.row());
        // Answered before the kinds part ways, because the delegate asks it of each row to decide
        // how to draw it.
        if (role == kKindRole)
            return static_cast<int>(k);
        if (k == RowKind::emptyText)
            return role == Qt::DisplayRole ? toQString(texts_.emptyText) : QVariant();
        if (k == RowKind::newRecord) {
            if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
                return toQString(texts_.newRowTitle);
            return {};
        }
        // The index is in range: kind() answers record only for rows below recordCount().
        const RecordListRow& r = (*rows_)[static_cast<std::size_t>(index.row())];
        // Names come from files and may be of any length: only their shown part is converted.
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
                return displayedText(r.title);
            case Qt::AccessibleTextRole:
                return displayedText(r.title) + QStringLiteral(", ") + displayedText(r.subtitle);
            case kSubtitleRole:
                return toQString(r.subtitle);
            case kDetailRole:
                return toQString(r.detail);
            case kSwatchRole:
                // An invalid value tells the delegate to draw no swatch and leave the text
                // unindented.
                return r.swatch ? QVariant(toQColor(*r.swatch)) : QVariant();
            case kNoteRole:
                return toQString(r.note);
            case kSquareRole:
                return r.squareSwatch;
            default:
                return {};
        }
    }

private:
    // A reference to the screen's own source_.texts, so texts assigned in setTexts() are seen here
    // without handing them over again.
    const RecordListTexts& texts_;
    const std::vector<RecordListRow>* rows_ = nullptr;
};

namespace {

// A record row: the colour circle, the title on one line, the caption lines below it.
class RecordRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Has to add up the same lines, in the same font sizes, that paint() draws, or rows would be
    // cut off or gapped. The 12 is paint()'s margin of 6 above and below: with line heights of 16,
    // 14 and 13, a record with a detail and no note is 55 high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics title(option.font);
        const QFontMetrics caption(scaled(option.font, 0.9));
        const QFontMetrics small(scaled(option.font, 0.8));
        int height = title.height();
        if (static_cast<RowKind>(index.data(kKindRole).toInt()) == RowKind::record) {
            height += caption.height();
            if (!index.data(kDetailRole).toString().isEmpty())
                height += small.height();
            if (!index.data(kNoteRole).toString().isEmpty())
                height += QFontMetrics(scaled(option.font, 0.75)).height();
        }
        return QSize(option.rect.width(), height + 12);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        const QString title = base.text;
        // The style draws the background, selection and focus; with text and icon emptied it
        // leaves the content to the code below. The title is kept beforehand.
        base.text.clear();
        base.icon = QIcon();
        base.widget->style()->drawControl(QStyle::CE_ItemViewItem, &base, painter, base.widget);

        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // A selected row uses one colour for all its lines, since the placeholder colour is not
        // meant for the highlight background.
        const QColor dimmed = selected ? text : palette.color(QPalette::PlaceholderText);
        QRect area = option.rect.adjusted(8, 6, -8, -6);
        // Each way out of this function restores the painter, which the view goes on using for
        // other rows.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const auto kind = static_cast<RowKind>(index.data(kKindRole).toInt());
        if (kind == RowKind::emptyText) {
            painter->setPen(palette.color(QPalette::PlaceholderText));
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title);
            painter->restore();
            return;
        }
        if (kind == RowKind::newRecord) {
            const QIcon plus = Icons::icon("plus", text);
            const int side = option.fontMetrics.height();
            if (!plus.isNull())
                plus.paint(painter, QRect(area.left(), area.top(), side, side));
            area.setLeft(area.left() + side + 6);
            painter->setPen(text);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title);
            painter->restore();
            return;
        }
        const QVariant swatch = index.data(kSwatchRole);
        if (swatch.isValid()) {
            // Centred on the height of the whole row, not on the title line.
            const QRectF circle(area.left(), area.center().y() - 6, 12, 12);
            painter->setPen(QPen(QColor(0, 0, 0, 60), 0.5));
            painter->setBrush(swatch.value<QColor>());
            if (index.data(kSquareRole).toBool())
                painter->drawRect(circle);
            else
                painter->drawEllipse(circle);
            // The swatch's 12 pixels and a gap of 8: the text starts 20 pixels further right, and
            // gets 20 less to be elided into.
            area.setLeft(area.left() + 12 + 8);
        }
        const QFont captionFont = scaled(option.font, 0.9);
        const QFont smallFont = scaled(option.font, 0.8);
        int y = area.top();
        // Draws one elided line at y and moves y down by its height, so the order of the calls is
        // the order on screen. It captures y and area by reference and sees the indent made above.
        const auto line = [&](const QFont& font, const QColor& color, const QString& s) {
            const QFontMetrics metrics(font);
            painter->setFont(font);
            painter->setPen(color);
            painter->drawText(QRect(area.left(), y, area.width(), metrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, elidedText(s, metrics, area.width()));
            y += metrics.height();
        };
        line(option.font, text, title);
        line(captionFont, dimmed, index.data(kSubtitleRole).toString());
        const QString detail = index.data(kDetailRole).toString();
        if (!detail.isEmpty())
            line(smallFont, dimmed, detail);
        const QString note = index.data(kNoteRole).toString();
        if (!note.isEmpty())
            line(scaled(option.font, 0.75), dimmed, note);
        painter->restore();
    }
};

}  // namespace

// The widgets made without a parent get one when their layout takes them in.
RecordListScreen::RecordListScreen(Source source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), list_(new QListView), header_(new QLabel),
      message_(new SaveMessageLabel) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("recordListColumn"));
    column->setFixedWidth(280);
    column->setAutoFillBackground(true);
    QPalette palette = column->palette();
    palette.setColor(QPalette::Window, Theme::color(ThemeColor::sidebarBackground));
    palette.setColor(QPalette::Base, Theme::color(ThemeColor::sidebarBackground));
    column->setPalette(palette);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 8, 0, 0);
    columnLayout->setSpacing(4);
    // The header widget is optional. The rule below it is added only along with it.
    if (source_.header) {
        columnLayout->addWidget(source_.header);
        auto* rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        rule->setForegroundRole(QPalette::Mid);
        columnLayout->addWidget(rule);
    }
    header_->setText(toQString(source_.texts.header));
    QFont headerFont = header_->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 0.9);
    header_->setFont(headerFont);
    header_->setForegroundRole(QPalette::PlaceholderText);
    header_->setContentsMargins(12, 0, 12, 0);
    columnLayout->addWidget(header_);

    // Takes source_.texts, the member, because the model keeps a reference; the `source` parameter
    // has been moved from and ends with the constructor.
    rowsModel_ = new RecordRowsModel(source_.texts, this);
    list_->setModel(rowsModel_);
    list_->setItemDelegate(new RecordRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(false);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setAccessibleName(toQString(source_.texts.header));
    list_->setPalette(palette);
    // Lets eventFilter() see Delete, Backspace and the menu key before the list handles them.
    list_->installEventFilter(this);
    columnLayout->addWidget(list_, 1);
    message_->setContentsMargins(12, 0, 12, 8);
    columnLayout->addWidget(message_);
    layout->addWidget(column);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    layout->addWidget(divider);

    auto* pane = new QWidget;
    detailLayout_ = new QVBoxLayout(pane);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane, 1);

    // Has to come after setModel(), which gives the view a new selection model; an earlier
    // connection would be to the old one.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecordListScreen::listChoiceChanged);
    connect(list_, &QListView::customContextMenuRequested, this, &RecordListScreen::showContextMenu);

    // The rows come first, then the pane for whatever model_ holds as chosen.
    refreshRows();
    refreshDetail();
}

RecordListScreen::~RecordListScreen() = default;

void RecordListScreen::refreshRows() {
    rows_ = source_.rows();
    syncing_ = true;
    rowsModel_->setRows(&rows_);
    syncing_ = false;
    // The reset dropped the list's selection; this puts it back from model_.
    showChosenRow();
}

void RecordListScreen::setTexts(RecordListTexts texts) {
    // Unchanged texts return early, which spares the list a reset.
    if (texts.header == source_.texts.header && texts.emptyText == source_.texts.emptyText &&
        texts.newRowTitle == source_.texts.newRowTitle)
        return;
    source_.texts = std::move(texts);
    header_->setText(toQString(source_.texts.header));
    list_->setAccessibleName(toQString(source_.texts.header));
    syncing_ = true;
    rowsModel_->reset();
    syncing_ = false;
    showChosenRow();
}

void RecordListScreen::showChosenRow() {
    syncing_ = true;
    list_->clearSelection();
    const auto chosen = model_.chosenRow(rows_);
    if (chosen) {
        // model_ counts the new record as the position after the last record, but the list may
        // have the empty text in between. With no records, position 0 becomes row 1; with three,
        // position 3 is row 3 as it stands.
        const int row = *chosen == rows_.size() ? rowsModel_->newRow() : static_cast<int>(*chosen);
        const QModelIndex index = rowsModel_->index(row);
        list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(index);
    }
    syncing_ = false;
}

// Takes the user's choice, and those made by chooseRow() and clearChoice(), into model_. Without
// the syncing_ check, clearing the list in showChosenRow() would wipe the very choice it is about
// to show.
void RecordListScreen::listChoiceChanged() {
    if (syncing_)
        return;
    const QModelIndexList chosen = list_->selectionModel()->selectedRows();
    if (chosen.isEmpty()) {
        model_.choose(std::nullopt);
    } else {
        const int row = chosen.front().row();
        // The reverse of the mapping in showChosenRow(): a row past the records becomes
        // rows_.size(). With no records, row 1 becomes position 0.
        model_.choose(RecordListModel::selectionOfRow(
            rows_, row < rowsModel_->recordCount() ? static_cast<std::size_t>(row) : rows_.size()));
    }
    refreshDetail();
}

void RecordListScreen::chooseRow(int row) {
    const QModelIndex index = rowsModel_->index(row);
    // An index out of range is invalid and has no flags, so such a row is ignored too.
    if (!(rowsModel_->flags(index) & Qt::ItemIsSelectable))
        return;
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void RecordListScreen::clearChoice() {
    // syncing_ stays down on purpose: the change reaches listChoiceChanged(), which clears model_
    // and brings up the placeholder.
    list_->clearSelection();
}

void RecordListScreen::deleteRows(const std::vector<std::size_t>& positions) {
    deletion_.reset();
    // The positions refer to rows_ as it is now, so they are turned into ids before refreshRows()
    // replaces it.
    SaveWatch watch = source_.deleteRecords(RecordListModel::idsAt(rows_, positions));
    if (watch.waiting()) {
        // Written on a worker: the line says what the write came to once it lands, and until
        // then what the last one did.
        deletion_ = std::move(watch);
        deletion_->whenLanded([this](const Status& written) { message_->setText(toQString(written.error())); });
    } else {
        // The write is already over, so its outcome is shown at once.
        message_->setText(toQString(watch.result().error()));
    }
    // model_ is told before refreshRows(), which asks it for the row to select.
    model_.recordsDeleted();
    refreshRows();
    refreshDetail();
}

void RecordListScreen::refreshDetail() {
    // A pane that still fits the selection is kept, along with anything typed into it. On the
    // first call detail_ is null and a pane is always built.
    if (detail_ && !model_.detailIsStale(shown_))
        return;
    shown_ = model_.selection();
    QWidget* fresh = nullptr;
    if (!shown_) {
        fresh = new ContentUnavailableView(toQString(source_.texts.placeholderTitle),
                                           source_.texts.placeholderSymbol,
                                           toQString(source_.texts.placeholderDescription));
    } else {
        fresh = source_.buildEditor(shown_->id);
    }
    if (detail_) {
        detailLayout_->replaceWidget(detail_, fresh);
        // replaceWidget() only takes the old widget out of the layout. It is hidden at once so
        // that it does not linger on screen, and deleted later so that a signal handler of its own
        // that led here can finish.
        detail_->hide();
        detail_->deleteLater();
    } else {
        detailLayout_->addWidget(fresh);
    }
    detail_ = fresh;
}

void RecordListScreen::showContextMenu(const QPoint& position) {
    QModelIndex index = list_->indexAt(position);
    if (!index.isValid())
        return;
    // Leaves the empty text and the new-record row without a menu.
    if (index.row() >= rowsModel_->recordCount() || rows_.empty())
        return;
    const auto row = static_cast<std::size_t>(index.row());
    QMenu menu(this);
    QAction* remove = menu.addAction(Icons::icon("trash", QColor(Qt::red)), tr("Delete"));
    // The row number is captured by value and not the index, which a model reset would invalidate.
    connect(remove, &QAction::triggered, this, [this, row] { deleteRows({row}); });
    // The position is relative to the viewport, as indexAt() needs it, so the viewport maps it to
    // the screen.
    menu.exec(list_->viewport()->mapToGlobal(position));
}

bool RecordListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = list_->currentIndex();
        // Clearing the selection leaves the current index in place, so being current is not
        // enough: without the isSelected() check, Delete could remove a record that is not
        // highlighted.
        const bool onRecord = current.isValid() && list_->selectionModel()->isSelected(current) &&
                              !rows_.empty() && current.row() < rowsModel_->recordCount();
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && onRecord) {
            deleteRows({static_cast<std::size_t>(current.row())});
            // True ends the event here, and the list does not handle the key as well.
            return true;
        }
        if (key->key() == Qt::Key_Menu && onRecord) {
            // visualRect() is in viewport coordinates too, so the menu opens at the middle of the
            // row as if clicked there.
            showContextMenu(list_->visualRect(current).center());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orv
