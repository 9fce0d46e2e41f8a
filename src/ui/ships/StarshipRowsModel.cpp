/*
 * Serves the list from its own copy of the store's headers, which changes in reload() and nowhere
 * else. The owner must therefore call reload() when the store changes. headerAt() does the range
 * check for the other methods, and its null result is how they tell the placeholder row from a
 * ship.
 */
#include "ui/ships/StarshipRowsModel.h"

#include "core/ships/StarshipsSession.h"
#include "ui/app/QtText.h"

namespace orv {

StarshipRowsModel::StarshipRowsModel(SavedShipDesignsStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store), headers_(store.headers()) {}

int StarshipRowsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children.
    if (parent.isValid())
        return 0;
    return headers_.empty() ? 1 : static_cast<int>(headers_.size());
}

const SavedShipDesign::Header* StarshipRowsModel::headerAt(int row) const {
    // With no headers row 0 is out of range too, so the placeholder gives null. A pointer returned
    // here is good until the next reload().
    if (row < 0 || row >= static_cast<int>(headers_.size()))
        return nullptr;
    return &headers_[static_cast<std::size_t>(row)];
}

int StarshipRowsModel::rowOf(const Uuid& id) const {
    for (std::size_t i = 0; i < headers_.size(); ++i)
        if (headers_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

QVariant StarshipRowsModel::data(const QModelIndex& index, int role) const {
    const SavedShipDesign::Header* header = headerAt(index.row());
    if (!header) {
        if (headers_.empty() && index.row() == 0) {
            if (role == Qt::DisplayRole)
                return toQString(kNoSavedShipsText);
            if (role == emptyRole)
                return true;
        }
        return {};
    }
    switch (role) {
        case Qt::DisplayRole: return toQString(shownShipName(header->shipName));
        case subtitleRole: return toQString(shipSubtitle(header->configurationName, header->typeLabel));
        case Qt::AccessibleTextRole:
            return toQString(shownShipName(header->shipName) + ", " +
                             shipSubtitle(header->configurationName, header->typeLabel));
        // A ship's row has no value for emptyRole, which reads as false.
        default: return {};
    }
}

Qt::ItemFlags StarshipRowsModel::flags(const QModelIndex& index) const {
    if (!headerAt(index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void StarshipRowsModel::reload() {
    // A reset makes views drop their selection, so it is skipped when nothing differs.
    if (store_.headers() == headers_)
        return;
    beginResetModel();
    headers_ = store_.headers();
    endResetModel();
}

}  // namespace orv
