#pragma once
// The systems menu of the hex fields when it is longer than the screen: a search field over a
// list of the universe's systems. Typing filters, the arrow keys move, Return chooses, Escape
// closes. Deletes itself when it closes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QFrame>

#include "core/regions/editing/HexSystemsMenu.h"

#include <memory>

class QLineEdit;
class QListView;

namespace orv {

class SystemsMenuModel;

class SystemsMenuPopup : public QFrame {
    Q_OBJECT
public:
    explicit SystemsMenuPopup(HexSystemsMenu menu, QWidget* parent = nullptr);
    // A menu a screen keeps between openings, shared rather than copied.
    explicit SystemsMenuPopup(std::shared_ptr<const HexSystemsMenu> menu, QWidget* parent = nullptr);
    ~SystemsMenuPopup() override;

    QLineEdit* searchField() const { return search_; }
    QListView* list() const { return list_; }

Q_SIGNALS:
    void chosen(orv::GalacticCoordinates coordinates);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filter(const QString& text);
    void choose(int row);

    std::shared_ptr<const HexSystemsMenu> menu_;
    QLineEdit* search_;
    QListView* list_;
    SystemsMenuModel* model_;
};

}  // namespace orv
