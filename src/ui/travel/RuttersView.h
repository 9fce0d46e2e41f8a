#pragma once
// The rutters tool of the main window: the record list screen over the universe's rutters, with
// a faction filter and a search over the endpoints above the list, and the rutter editor beside it.
// The rows' texts are kept in a RutterList and follow the universe's changes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travel/tools/RutterList.h"

#include <memory>
#include <optional>
#include <string>

class QLineEdit;
class QToolButton;

namespace orv {

class RecordListScreen;
class VelmariUniverse;

class RuttersView : public QWidget {
    Q_OBJECT
public:
    explicit RuttersView(std::shared_ptr<VelmariUniverse> universe, QWidget* parent = nullptr);
    ~RuttersView() override;

    RecordListScreen* screen() const { return screen_; }
    QToolButton* filterButton() const { return filter_; }
    QLineEdit* searchField() const { return search_; }
    const std::optional<Uuid>& factionFilter() const { return factionFilter_; }
    void setFactionFilter(const std::optional<Uuid>& factionID);

private:
    void showRows();
    void showFilterMenu();

    std::shared_ptr<VelmariUniverse> universe_;
    RutterList list_;
    std::optional<Uuid> factionFilter_;
    std::string query_;
    QToolButton* filter_;
    QLineEdit* search_;
    RecordListScreen* screen_;
};

}  // namespace orv
