/*
 * Shows a searchable list of systems in a popup and emits the coordinates of the one picked. Text
 * typed in the search field goes to filter(), which hands the matching item numbers to the model,
 * and the list view draws from those. The search field keeps the focus throughout; an event filter
 * on it passes the movement keys to the list and turns Return and Escape into choosing and
 * closing. A click and Return both end in choose().
 */
#include "ui/regions/SystemsMenuPopup.h"

#include "ui/app/QtText.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace orv {

// The entries that match the search, titles made on demand: the list only asks for visible rows.
class SystemsMenuModel : public QAbstractListModel {
public:
    // The menu is held by reference, so it must outlive its use here; the popup's menu_ keeps it
    // alive.
    explicit SystemsMenuModel(const HexSystemsMenu& menu, QObject* parent)
        : QAbstractListModel(parent), menu_(menu) {}

    void setMatches(std::vector<std::size_t> matches) {
        // The reset tells the view that its old indexes are void. It also drops the current row,
        // which filter() then sets again.
        beginResetModel();
        matches_ = std::move(matches);
        endResetModel();
    }
    const HexSystemsMenu::Item& item(int row) const {
        // A row is a position in matches_, not in the menu. With matches {4, 9}, row 1 is item 9.
        // The row is not checked here, so callers must pass one below rowCount().
        return menu_.items()[matches_[static_cast<std::size_t>(row)]];
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(matches_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return toQString(item(index.row()).rowText());
    }

private:
    const HexSystemsMenu& menu_;
    std::vector<std::size_t> matches_;
};

SystemsMenuPopup::SystemsMenuPopup(HexSystemsMenu menu, QWidget* parent)
    : SystemsMenuPopup(std::make_shared<const HexSystemsMenu>(std::move(menu)), parent) {}

SystemsMenuPopup::SystemsMenuPopup(std::shared_ptr<const HexSystemsMenu> menu, QWidget* parent)
    : QFrame(parent, Qt::Popup), menu_(std::move(menu)), search_(new QLineEdit), list_(new QListView) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    search_->setPlaceholderText(tr("Search systems"));
    search_->setClearButtonEnabled(true);
    layout->addWidget(search_);
    model_ = new SystemsMenuModel(*menu_, this);
    list_->setModel(model_);
    // Equal row heights let the view measure one row instead of asking for the text of them all.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFocusPolicy(Qt::NoFocus);  // the search field keeps the keyboard
    layout->addWidget(list_);
    resize(260, 420);

    search_->installEventFilter(this);
    connect(search_, &QLineEdit::textChanged, this, &SystemsMenuPopup::filter);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    // The field has not changed yet, so the first fill is called by hand.
    filter(QString());
    search_->setFocus();
}

SystemsMenuPopup::~SystemsMenuPopup() = default;

void SystemsMenuPopup::filter(const QString& text) {
    model_->setMatches(menu_->matching(text.toStdString()));
    // Selecting the first match lets Return pick it straight away. With no match the current index
    // is invalid and its row is -1, which choose() ignores.
    if (model_->rowCount({}) > 0)
        list_->setCurrentIndex(model_->index(0));
}

void SystemsMenuPopup::choose(int row) {
    if (row < 0 || row >= model_->rowCount({}))
        return;
    // The coordinates are copied before closing. Deletion on close is deferred to the event loop,
    // so the signal can still be emitted, and receivers run with the popup already off the screen.
    const GalacticCoordinates coordinates = model_->item(row).coordinates;
    close();
    Q_EMIT chosen(coordinates);
}

bool SystemsMenuPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The list never takes focus, so these keys reach it only this way. Returning true
                // keeps the search field from handling them too.
                QApplication::sendEvent(list_, event);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                choose(list_->currentIndex().row());
                return true;
            case Qt::Key_Escape:
                close();
                return true;
            default:
                break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace orv
