#pragma once
// Adapts the Systems list session's rows to a list view; the delegate paints each row from the
// session's row texts. Never edits the universe.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QAbstractListModel>

namespace orv {

class SystemListSession;

class SystemListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kHexIdRole = Qt::UserRole + 1;

    explicit SystemListModel(SystemListSession& session, QObject* parent = nullptr);

    SystemListSession& session() const { return session_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The rows changed: read them again.
    void reload();
    // The same rows read differently.
    void repaint();

private:
    SystemListSession& session_;
};

}  // namespace orv
