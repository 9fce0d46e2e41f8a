#pragma once
// The rows of the Travellers list: "CREW" and its Travellers, "NPC", the search row, the filter
// row and the NPCs; "No Travellers" alone when the universe has none. Rows are keyed by id and
// follow the session's lists with the fewest insertions and removals that keep the fixed rows
// (and the widgets standing in them) where they are. It adapts only; it never edits anything.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QAbstractListModel>

#include "core/universe/UniverseChange.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace orv {

class TravellerListSession;

class TravellerRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class RowKind { noTravellers, crewLabel, traveller, npcLabel, search, filter };
    enum Role {
        kindRole = Qt::UserRole + 1,
        nameRole,       // bold first line
        subtitleRole,   // the subtitle's lines, "\n" between them
        npcLineRole,    // the adventure line of an NPC, or invalid
        selectableRole, // whether the row is a Traveller's
    };

    TravellerRowsModel(TravellerListSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    RowKind kindAt(int row) const { return rows_[static_cast<std::size_t>(row)].kind; }
    std::optional<Uuid> idAt(int row) const;
    // The row of the Traveller with that id, or -1.
    int rowOf(const Uuid& id) const;
    // The rows the search field and the filter controls stand in, or -1.
    int rowOfKind(RowKind kind) const;

    // Takes in the session's lists.
    void sync();
    // Texts of these Travellers changed (an empty list with `all`: every row's).
    void textsChanged(const RecordChanges& changes);

private:
    struct Row {
        RowKind kind;
        Uuid id;
        friend bool operator==(const Row&, const Row&) = default;
    };
    struct Texts {
        QString name;
        QString subtitle;
        std::optional<QString> npcLine;
    };
    const Texts& textsOf(const Uuid& id) const;
    std::vector<Row> wantedRows() const;
    // Replaces the rows in [start, start + old) by `now`, keeping what they share at both ends.
    void replaceSegment(int start, int oldCount, const std::vector<Row>& now);

    TravellerListSession& session_;
    std::vector<Row> rows_;
    mutable std::unordered_map<Uuid, Texts> texts_;
};

}  // namespace orv
