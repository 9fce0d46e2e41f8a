#pragma once
// The three-line summary box of a system (stars, main-world orbit and climate, type and race).
// Used by the system detail pane, the star map's system card and the generator screen.

#include <QWidget>

class QLabel;

namespace orv {

struct StarSystem;

class StarSystemView : public QWidget {
    Q_OBJECT
public:
    // `tall` is the callers' hint; the box looks the same either way.
    StarSystemView(const StarSystem& system, bool tall, int viewWidth, QWidget* parent = nullptr);

    // Shows another system, or the same one after an edit.
    void setStarSystem(const StarSystem& system);
    QStringList shownTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* starsLabel_;
    QLabel* starsLine_;
    QLabel* description_;
    QLabel* orbit_;
    QLabel* zone_;
    QLabel* climate_;
    QLabel* type_;
    QLabel* race_;
};

}  // namespace orv
