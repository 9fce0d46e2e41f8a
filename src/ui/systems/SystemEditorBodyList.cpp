/*
 * Shows the session's stars and worlds as a list and turns the user's clicks into calls on the
 * editor session. rebuild() copies the session's rows into item data roles, BodyRowDelegate paints
 * from those roles, and showSelection() then makes the session's selection the current row. A move
 * by the user runs the other way: selectionMoved() takes the row's key apart and calls
 * session_.select(). The flag showing_ and the signal blockers keep the two directions from
 * feeding each other. Both menus are refilled as they open, so their entries follow the session's
 * state at that moment.
 */
#include "ui/systems/SystemEditorBodyList.h"

#include "core/systems/editing/SystemEditorSession.h"
#include "ui/app/Elision.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/Icons.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// Counting from Qt::UserRole keeps these clear of Qt's own roles, two of which (the display text
// and the accessible text) the rows carry as well.
enum Role { kKindRole = Qt::UserRole, kIdRole, kOrbitRole, kMainRole, kSatelliteRole };
// kHeader is 0, which is also what toInt() gives for missing data, so an item without kKindRole
// would be painted as a caption.
enum Kind { kHeader, kStar, kWorld };

// Pixel widths that paint() adds up from the left. For a satellite that is the main world, the
// label starts 4 + 12 + (28 + 6) + (12 + 6) = 68 pixels from the row's edge.
constexpr int kOrbitWidth = 28;
constexpr int kSpacing = 6;
constexpr int kSatelliteIndent = 12;
constexpr int kSymbolSize = 12;

// The base colour is the one the full-strength text uses on the same background, so dimmed text
// stays legible on a highlighted row. Naming the Active group keeps it the same when the window
// loses focus.
QColor secondary(const QPalette& palette, bool selected) {
    return textStyle::secondary(
        palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
}

// Draws the rows: a section's caption, a star with its sun, a body with its orbit column.
class BodyRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Captions are measured in their own smaller style and get 8 pixels of air instead of 6; a
    // body row in a font 16 pixels high is 22 high. The heights differ by kind, which is why the
    // list has uniform item sizes switched off.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int kind = index.data(kKindRole).toInt();
        const QFont font = kind == kHeader ? textStyle::caption() : option.font;
        return {option.rect.width(), QFontMetrics(font).height() + (kind == kHeader ? 8 : 6)};
    }

    // The style draws the row's panel, then the text and symbols are painted by hand from left to
    // right, with r shrinking as each part takes its width. Every early return must restore the
    // painter first, or the next row would inherit this one's font and pen.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const int kind = index.data(kKindRole).toInt();
        const QString label = index.data(Qt::DisplayRole).toString();
        const bool selected = opt.state & QStyle::State_Selected;
        // The label was read above; the style gets an option without text or icon, so that the
        // row's content comes from the code below alone.
        opt.text.clear();
        opt.icon = QIcon();
        // A caption gets no panel, so no hover or selection background appears behind it.
        if (kind != kHeader) {
            const QWidget* widget = opt.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        }
        painter->save();
        const QColor text = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        QRect r = opt.rect.adjusted(4, 0, -4, 0);
        if (kind == kHeader) {
            painter->setFont(textStyle::bold(textStyle::caption()));
            painter->setPen(secondary(opt.palette, false));
            painter->drawText(r.adjusted(0, 0, 0, -2), Qt::AlignLeft | Qt::AlignBottom, label);
            painter->restore();
            return;
        }
        if (kind == kStar) {
            const QIcon sun = Icons::icon("sun.max.fill", QColor(Qt::yellow).darker(110));
            // Centres the symbol on the row: in a row 22 pixels high with its top at 0,
            // center().y() is 10, so the sun covers pixels 4 to 15.
            sun.paint(painter, QRect(r.left(), r.center().y() - kSymbolSize / 2, kSymbolSize, kSymbolSize));
            r.setLeft(r.left() + kSymbolSize + kSpacing);
            painter->setFont(textStyle::bold(opt.font));
            painter->setPen(text);
            painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                              elidedText(label, QFontMetrics(painter->font()), r.width()));
            painter->restore();
            return;
        }
        // Moving the left edge before the orbit column is drawn indents the orbit text along with
        // the label.
        if (index.data(kSatelliteRole).toBool())
            r.setLeft(r.left() + kSatelliteIndent);
        painter->setFont(textStyle::mono(opt.font));
        painter->setPen(secondary(opt.palette, selected));
        // Right alignment in a fixed column makes the orbit texts of neighbouring rows end at the
        // same place.
        painter->drawText(QRect(r.left(), r.top(), kOrbitWidth, r.height()),
                          Qt::AlignRight | Qt::AlignVCenter, index.data(kOrbitRole).toString());
        // The column's width is taken even when the orbit text is empty, so the labels stay
        // aligned.
        r.setLeft(r.left() + kOrbitWidth + kSpacing);
        if (index.data(kMainRole).toBool()) {
            Icons::icon("smallcircle.fill.circle", text)
                .paint(painter, QRect(r.left(), r.center().y() - kSymbolSize / 2, kSymbolSize, kSymbolSize));
            r.setLeft(r.left() + kSymbolSize + kSpacing);
        }
        painter->setFont(opt.font);
        painter->setPen(text);
        // r.width() is what the indent, the orbit column and the symbol have left over; the full
        // label is in the row's tooltip.
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                          elidedText(label, QFontMetrics(opt.font), r.width()));
        painter->restore();
    }
};

// One letter for the kind, then the id, so a star and a world could not be confused even if their
// ids were equal. selectionMoved() relies on this form, so the two must change together.
QString selectionKey(const EditorSelection& selection) {
    return QString(selection.isStar() ? QLatin1Char('s') : QLatin1Char('w')) +
           toQString(selection.id.toString());
}

}  // namespace

// The session is kept by reference and used by the button handlers, so it must outlive this
// widget. rebuild() comes last because it needs the list and also sets the enabled state of the
// buttons.
SystemEditorBodyList::SystemEditorBodyList(SystemEditorSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      list_(new QListWidget(this)),
      add_(iconToolButton("plus", tr("Add a world to the selected star"), this)),
      duplicate_(iconToolButton("plus.square.on.square", tr("Duplicate the selected world"), this)),
      delete_(iconToolButton("trash", tr("Delete the selected world"), this)),
      star_(iconToolButton("star", tr("Add or remove a star"), this)),
      addMenu_(new QMenu(this)),
      starMenu_(new QMenu(this)) {
    setObjectName(QStringLiteral("systemEditorBodies"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    list_->setObjectName(QStringLiteral("bodies"));
    list_->setAccessibleName(tr("Stars and worlds"));
    // The view does not take ownership of a delegate; the list as its parent does.
    list_->setItemDelegate(new BodyRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(false);
    list_->setFrameShape(QFrame::NoFrame);
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    // The current item follows the arrow keys as well as the mouse, so both select in the session.
    connect(list_, &QListWidget::currentItemChanged, this, [this] { selectionMoved(); });
    layout->addWidget(list_, 1);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 0, 4, 0);
    bar->setSpacing(10);
    add_->setMenu(addMenu_);
    // These two buttons have no click action of their own: a press opens the menu at once.
    add_->setPopupMode(QToolButton::InstantPopup);
    star_->setMenu(starMenu_);
    star_->setPopupMode(QToolButton::InstantPopup);
    for (QToolButton* button : {add_, star_})
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    connect(addMenu_, &QMenu::aboutToShow, this, &SystemEditorBodyList::fillAddMenu);
    connect(starMenu_, &QMenu::aboutToShow, this, &SystemEditorBodyList::fillStarMenu);
    // The handlers tell the session and leave the rows alone. SystemEditorScreen::changed() calls
    // rebuild() when the session reports that the bodies changed.
    connect(duplicate_, &QToolButton::clicked, this, [this] { session_.duplicateSelectedWorld(); });
    connect(delete_, &QToolButton::clicked, this, [this] { session_.deleteSelectedWorld(); });
    bar->addWidget(add_);
    bar->addWidget(duplicate_);
    bar->addWidget(delete_);
    bar->addStretch(1);
    bar->addWidget(star_);
    layout->addLayout(bar);
    rebuild();
}

void SystemEditorBodyList::rebuild() {
    // Clearing and filling can move the current item. The blocker silences the list and the flag
    // makes selectionMoved() return, so a half-filled list cannot overwrite the session's
    // selection.
    showing_ = true;
    {
        const QSignalBlocker block(list_);
        list_->clear();
        for (const EditorListSection& section : session_.listSections()) {
            if (!section.header.empty()) {
                // Giving the list as parent appends the item, so the rows keep the order of
                // listSections().
                auto* header = new QListWidgetItem(toQString(section.header), list_);
                header->setData(kKindRole, kHeader);
                // Without flags the caption can be neither selected nor reached with the arrow
                // keys.
                header->setFlags(Qt::NoItemFlags);
            }
            for (const EditorListRow& row : section.rows) {
                auto* item = new QListWidgetItem(toQString(row.label), list_);
                item->setData(kKindRole, row.tag.isStar() ? kStar : kWorld);
                item->setData(kIdRole, selectionKey(row.tag));
                item->setData(kOrbitRole, toQString(row.orbitText));
                item->setData(kMainRole, row.mainWorld);
                item->setData(kSatelliteRole, row.satellite);
                item->setToolTip(toQString(row.label));
                // The accessible text puts the orbit first, as the row shows it: orbit text "3"
                // and label "Abc" become "3 Abc".
                QString spoken = toQString(row.label);
                if (!row.orbitText.empty())
                    spoken = toQString(row.orbitText) + QLatin1Char(' ') + spoken;
                item->setData(Qt::AccessibleTextRole, spoken);
            }
        }
    }
    // Lowered before showSelection(), which raises the flag and blocks the signals for itself.
    showing_ = false;
    showSelection();
}

// Finds the session's selection by its key, since the items themselves are replaced by each
// rebuild().
void SystemEditorBodyList::showSelection() {
    showing_ = true;
    {
        const QSignalBlocker block(list_);
        QListWidgetItem* current = nullptr;
        if (const auto& selection = session_.selection()) {
            const QString key = selectionKey(*selection);
            for (int i = 0; i < list_->count() && !current; ++i)
                if (list_->item(i)->data(kIdRole).toString() == key)
                    current = list_->item(i);
        }
        if (current) {
            list_->setCurrentItem(current);
            list_->scrollToItem(current);
        } else {
            // Qt keeps the current item and the selected items apart, so both are cleared when
            // nothing is selected or no row has the key.
            list_->setCurrentItem(nullptr);
            list_->clearSelection();
        }
    }
    showing_ = false;
    duplicate_->setEnabled(session_.canDuplicateSelectedWorld());
    delete_->setEnabled(session_.canDeleteSelectedWorld());
    list_->viewport()->update();
}

// Passes on moves made by the user; moves made by rebuild() and showSelection() stop at the flag.
void SystemEditorBodyList::selectionMoved() {
    if (showing_)
        return;
    QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    const QString key = item->data(kIdRole).toString();
    // mid(1) drops the kind letter and leaves the id. The letter then decides between star and
    // world below.
    const auto id = Uuid::parse(key.mid(1).toStdString());
    if (!id)
        return;
    session_.select(key.startsWith(QLatin1Char('s')) ? EditorSelection::star(*id)
                                                     : EditorSelection::world(*id));
}

// Clearing first keeps the entries from piling up with each opening.
void SystemEditorBodyList::fillAddMenu() {
    addMenu_->clear();
    // The handler runs long after this function has returned, so it holds the type by value. The
    // menu is a parameter so that the same helper fills the submenu too.
    const auto add = [this](QMenu* menu, const QString& title, WorldType type) {
        connect(menu->addAction(title), &QAction::triggered, this, [this, type] { session_.addBody(type); });
    };
    add(addMenu_, tr("Planet"), WorldType::planet);
    add(addMenu_, tr("Planetoid Belt"), WorldType::planetoidBelt);
    QMenu* giants = addMenu_->addMenu(tr("Gas Giant"));
    add(giants, tr("Small Gas Giant"), WorldType::smallGasGiant);
    add(giants, tr("Large Gas Giant"), WorldType::largeGasGiant);
    add(giants, tr("Ice Giant"), WorldType::iceGiant);
    const std::vector<WorldChoice> parents = session_.satelliteParentCandidates();
    // With no candidate the submenu is left out rather than shown empty.
    if (!parents.empty()) {
        QMenu* satellites = addMenu_->addMenu(tr("Satellite of"));
        for (const WorldChoice& parent : parents) {
            // The list of parents is gone by the time an entry is chosen, so the handler keeps its
            // own copy of the id.
            const Uuid id = parent.id;
            connect(satellites->addAction(plainMenuText(toQString(parent.label))), &QAction::triggered, this,
                    [this, id] { session_.addSatellite(id); });
        }
    }
}

void SystemEditorBodyList::fillStarMenu() {
    starMenu_->clear();
    connect(starMenu_->addAction(tr("Add Companion Star")), &QAction::triggered, this,
            [this] { session_.addCompanionStar(); });
    QAction* remove = starMenu_->addAction(Icons::icon("trash"), tr("Remove Star"));
    // The entry stays in the menu and is greyed out when the session would not allow the removal.
    remove->setEnabled(session_.canRemoveSelectedStar());
    connect(remove, &QAction::triggered, this, [this] { session_.removeSelectedStar(); });
}

}  // namespace orv
