/*
 * Presents the session's rows to Qt views without storing any of them: the count, texts and ids
 * are read from the session on each request. The session must therefore already hold its new rows
 * when reload or repaint tells the views to ask again.
 */
#include "ui/systems/SystemListModel.h"

#include "core/model/HexData.h"
#include "core/systems/SystemListSession.h"
#include "ui/app/QtText.h"

namespace orv {

SystemListModel::SystemListModel(SystemListSession& session, QObject* parent)
    : QAbstractListModel(parent), session_(session) {}

// A flat list: a valid parent is a row, and rows have no children.
int SystemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(session_.rows().size());
}

QVariant SystemListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HexData& hex = session_.hexAt(static_cast<std::size_t>(index.row()));
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            // A system without a name is shown by its coordinates alone.
            const std::string& name = hex.starSystem.name;
            return toQString(name.empty() ? hex.coordinates.description()
                                          : name + " " + hex.coordinates.description());
        }
        case Qt::ToolTipRole: {
            // The row's names and profile lines in full, where a narrow column cuts them.
            const SystemListRow row = session_.rowTexts(static_cast<std::size_t>(index.row()));
            QStringList lines{toQString(row.systemName)};
            lines << toQString(row.mainWorldName +
                               (row.mainWorldSummary ? "  " + *row.mainWorldSummary : ""));
            for (const auto& world : row.otherWorlds)
                lines << toQString(world.name + "  " + world.summary);
            return lines.join(QLatin1Char('\n'));
        }
        case kHexIdRole:
            return toQString(hex.id.toString());
        default:
            return {};
    }
}

// The reset makes views drop their selection and current row and ask for counts and sizes again.
void SystemListModel::reload() {
    beginResetModel();
    endResetModel();
}

void SystemListModel::repaint() {
    // An empty list has no first or last index to send. Unlike reload, this leaves the selection
    // alone.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

}  // namespace orv
