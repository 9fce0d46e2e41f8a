/*
 * Answers the view from a flat vector of rows, some fixed and some standing for a Traveller.
 * sync() compares that vector with what the session wants and reports the difference as a reset or
 * as row removals and insertions, while textsChanged() reports altered texts. Texts are built when
 * first asked for and cached by id until textsChanged() drops them. It looks positions up in the
 * stored rows, so when the lists changed too, sync() belongs before it.
 */
#include "ui/travellers/TravellerRowsModel.h"

#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerHeader.h"
#include "core/travellers/editing/TravellerListSession.h"
#include "ui/app/QtText.h"

#include <algorithm>

namespace orv {

// wantedRows() reads session_, so session_ has to stay declared before rows_. No signals are
// needed, as no view can be attached yet.
TravellerRowsModel::TravellerRowsModel(TravellerListSession& session, QObject* parent)
    : QAbstractListModel(parent), session_(session), rows_(wantedRows()) {}

// A flat list: a valid parent is a row, and rows have no children.
int TravellerRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

std::optional<Uuid> TravellerRowsModel::idAt(int row) const {
    // The range is tested first because kindAt() indexes without a check.
    if (row < 0 || row >= rowCount() || kindAt(row) != RowKind::traveller)
        return std::nullopt;
    return rows_[static_cast<std::size_t>(row)].id;
}

int TravellerRowsModel::rowOf(const Uuid& id) const {
    // The kind is compared as well as the id, since the fixed rows carry a default id.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].kind == RowKind::traveller && rows_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

int TravellerRowsModel::rowOfKind(RowKind kind) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

// A Traveller the session does not know gets empty texts, and these are cached too. The returned
// reference survives later additions, because an unordered_map does not move its elements; erasing
// the id or clearing the cache ends it.
const TravellerRowsModel::Texts& TravellerRowsModel::textsOf(const Uuid& id) const {
    auto it = texts_.find(id);
    if (it != texts_.end())
        return it->second;
    Texts texts;
    if (const Traveller* t = session_.traveller(id)) {
        texts.name = toQString(travellerDisplayName(*t));
        texts.subtitle = toQString(travellerSubtitle(*t));
        if (auto line = travellerAdventureLine(*t))
            texts.npcLine = toQString(*line);
    }
    return texts_.emplace(id, std::move(texts)).first->second;
}

QVariant TravellerRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    // These two roles are answered for every kind of row before any text is built.
    if (role == kindRole)
        return static_cast<int>(row.kind);
    if (role == selectableRole)
        return row.kind == RowKind::traveller;
    switch (row.kind) {
        case RowKind::noTravellers: return role == Qt::DisplayRole ? QVariant(tr("No Travellers")) : QVariant();
        case RowKind::crewLabel: return role == Qt::DisplayRole ? QVariant(QStringLiteral("CREW")) : QVariant();
        case RowKind::npcLabel: return role == Qt::DisplayRole ? QVariant(QStringLiteral("NPC")) : QVariant();
        case RowKind::search:
        case RowKind::filter: return {};
        case RowKind::traveller: break;
    }
    const Texts& texts = textsOf(row.id);
    switch (role) {
        case nameRole: return texts.name;
        case subtitleRole: return texts.subtitle;
        case npcLineRole: return texts.npcLine ? QVariant(*texts.npcLine) : QVariant();
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            // The default text joins the parts by line: "Ann" with subtitle "Scout" gives
            // "Ann\nScout", and an NPC line would follow as a third part.
            QString all = texts.name + QLatin1Char('\n') + texts.subtitle;
            if (texts.npcLine)
                all += QLatin1Char('\n') + *texts.npcLine;
            return all;
        }
        default: return {};
    }
}

Qt::ItemFlags TravellerRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (kindAt(index.row())) {
        case RowKind::traveller: return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        case RowKind::search:
        case RowKind::filter: return Qt::ItemIsEnabled;  // their widgets take the input
        default: return Qt::NoItemFlags;
    }
}

// sync() counts on this order, above all on the NPC label, search and filter standing together.
// With two crew and one NPC the rows are: crew label 0, crew 1 and 2, NPC label 3, search 4,
// filter 5, NPC 6. The fixed rows are there even when one of the lists is empty.
std::vector<TravellerRowsModel::Row> TravellerRowsModel::wantedRows() const {
    std::vector<Row> rows;
    if (!session_.hasTravellers()) {
        rows.push_back({RowKind::noTravellers, {}});
        return rows;
    }
    rows.push_back({RowKind::crewLabel, {}});
    for (const Uuid& id : session_.crew())
        rows.push_back({RowKind::traveller, id});
    rows.push_back({RowKind::npcLabel, {}});
    rows.push_back({RowKind::search, {}});
    rows.push_back({RowKind::filter, {}});
    for (const Uuid& id : session_.npcs())
        rows.push_back({RowKind::traveller, id});
    return rows;
}

void TravellerRowsModel::sync() {
    std::vector<Row> wanted = wantedRows();
    if (wanted == rows_)
        return;
    const bool wasEmpty = rows_.size() == 1 && rows_[0].kind == RowKind::noTravellers;
    const bool isEmpty = wanted.size() == 1 && wanted[0].kind == RowKind::noTravellers;
    // The lone "No Travellers" row shares nothing with the full layout, so there are no fixed rows
    // to preserve and a reset is simplest.
    if (wasEmpty || isEmpty) {
        beginResetModel();
        rows_ = std::move(wanted);
        endResetModel();
        return;
    }
    // The crew between "CREW" and "NPC", the NPCs after the filter row; the fixed rows stay.
    const auto npcLabelOf = [](const std::vector<Row>& rows) {
        return static_cast<int>(std::find(rows.begin(), rows.end(), Row{RowKind::npcLabel, {}}) - rows.begin());
    };
    // The label's index is also the end of the crew, which starts at row 1. If crew A, B becomes
    // A, C, B, the ends are 3 and 4, and two old rows are replaced by three.
    const int oldCrewEnd = npcLabelOf(rows_);
    const int newCrewEnd = npcLabelOf(wanted);
    replaceSegment(1, oldCrewEnd - 1, std::vector<Row>(wanted.begin() + 1, wanted.begin() + newCrewEnd));
    // Looked up again because the crew's replacement may have moved the label. In the example it
    // went from 3 to 4, so the NPCs start at 7, past the label, search and filter.
    const int npcStart = npcLabelOf(rows_) + 3;
    replaceSegment(npcStart, static_cast<int>(rows_.size()) - npcStart,
                   std::vector<Row>(wanted.begin() + newCrewEnd + 3, wanted.end()));
}

// Finds the equal rows at both ends and signals only the middle. From A, B to A, C, B the prefix
// and the suffix are both 1, so nothing is removed and one row is inserted at start + 1. A row
// that moves is removed and inserted again.
void TravellerRowsModel::replaceSegment(int start, int oldCount, const std::vector<Row>& now) {
    // Valid only for the comparisons: erasing or inserting invalidates it, so the code below
    // starts from rows_.begin() each time.
    const auto old = rows_.begin() + start;
    const int newCount = static_cast<int>(now.size());
    int prefix = 0;
    while (prefix < oldCount && prefix < newCount && old[prefix] == now[static_cast<std::size_t>(prefix)])
        ++prefix;
    int suffix = 0;
    // Bounded by what the prefix left over, so no row counts twice. From A to A, A the prefix is
    // 1, the suffix stays 0 and one row is inserted.
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           old[oldCount - 1 - suffix] == now[static_cast<std::size_t>(newCount - 1 - suffix)])
        ++suffix;
    const int removed = oldCount - prefix - suffix;
    if (removed > 0) {
        // Qt takes the last row inclusively, hence the - 1, and rows_ must change between the
        // begin and end calls.
        beginRemoveRows({}, start + prefix, start + prefix + removed - 1);
        rows_.erase(rows_.begin() + start + prefix, rows_.begin() + start + prefix + removed);
        endRemoveRows();
    }
    const int inserted = newCount - prefix - suffix;
    if (inserted > 0) {
        beginInsertRows({}, start + prefix, start + prefix + inserted - 1);
        rows_.insert(rows_.begin() + start + prefix, now.begin() + prefix, now.begin() + prefix + inserted);
        endInsertRows();
    }
}

void TravellerRowsModel::textsChanged(const RecordChanges& changes) {
    if (changes.wholeList) {
        texts_.clear();
        // No row moves; the pair of signals makes views lay out and read all rows again.
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
        return;
    }
    bool linesChanged = false;
    std::vector<int> rows;
    for (const auto* ids : {&changes.changed, &changes.removed, &changes.inserted}) {
        for (const Uuid& id : *ids) {
            const auto it = texts_.find(id);
            // Without a cached text data() has handed none out for this id since the last
            // clearing, so there is nothing to refresh.
            if (it == texts_.end())
                continue;
            // A copy, because the erase destroys the cached entry and the old line count is needed
            // below.
            const Texts before = it->second;
            texts_.erase(it);
            const int row = rowOf(id);
            // An id no longer in the rows simply stays out of the cache.
            if (row < 0)
                continue;
            const Texts& after = textsOf(id);
            // Compares how many lines the row takes. A subtitle going from "a" to "a\nb" changes
            // the count from 0 to 1, as does an NPC line appearing or vanishing in its own way.
            linesChanged = linesChanged || before.subtitle.count(QLatin1Char('\n')) != after.subtitle.count('\n') ||
                           before.npcLine.has_value() != after.npcLine.has_value();
            rows.push_back(row);
        }
    }
    // One such row is enough: the new layout covers all the collected rows, so their single
    // dataChanged signals are skipped.
    if (linesChanged) {
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();  // a row's height changed
        return;
    }
    for (int row : rows)
        Q_EMIT dataChanged(index(row), index(row));
}

}  // namespace orv
