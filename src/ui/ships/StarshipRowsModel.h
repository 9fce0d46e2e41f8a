#pragma once
// The Starships list's rows: one per header of the ship store, in its order, or the single
// unselectable row "No saved ships". It only adapts the store's headers.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QAbstractListModel>

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/Signal.h"

#include <optional>

namespace orv {

class StarshipRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { subtitleRole = Qt::UserRole + 1, emptyRole };

    explicit StarshipRowsModel(SavedShipDesignsStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The header of a row; null for the "No saved ships" row.
    const SavedShipDesign::Header* headerAt(int row) const;
    int rowOf(const Uuid& id) const;
    // Reads the store's headers again.
    void reload();

private:
    SavedShipDesignsStore& store_;
    std::vector<SavedShipDesign::Header> headers_;
};

}  // namespace orv
