#pragma once
// The worlds box of a system: the bodies and population counts, and behind a disclosure one row
// per body of each star in orbit order. Used by the system detail pane, the star map's system
// card (compact) and the generator screen.

#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;

namespace orv {

struct StarSystem;

class SystemWorldsView : public QWidget {
    Q_OBJECT
public:
    SystemWorldsView(bool showOtherWorlds, const StarSystem& system, int viewWidth, int maxHeight,
                     bool compact, QWidget* parent = nullptr);

    // Shows another system, or the same one after an edit; the disclosure keeps its state.
    void setStarSystem(const StarSystem& system);
    bool showsOtherWorlds() const { return open_; }
    void setShowOtherWorlds(bool open);
    QToolButton* disclosure() const { return disclosure_; }
    QScrollArea* list() const { return list_; }
    QStringList shownTexts() const;

Q_SIGNALS:
    void showOtherWorldsChanged(bool open);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshDisclosure();

    int viewWidth_;
    int maxHeight_;
    bool compact_;
    bool open_;
    QToolButton* disclosure_;
    QLabel* bodies_;
    QLabel* population_;
    QScrollArea* list_;
};

}  // namespace orv
