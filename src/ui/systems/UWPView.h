#pragma once
// The profile strip: "UWP:" in bold and a world's code line in monospaced text on the tinted
// rounded strip, wrapping within its width; with two lines the trade codes start the second.

#include <QWidget>

#include <cstdint>

class QLabel;

namespace orv {

struct UWP;
struct WorldData;

class UWPView : public QWidget {
    Q_OBJECT
public:
    explicit UWPView(int viewWidth, QWidget* parent = nullptr);

    // The code and multiplier come from `uwp`, the day, year and trade codes from `world`.
    void setWorld(const UWP& uwp, std::int64_t belts, std::int64_t gasGiants, const WorldData& world,
                  bool twoLines);
    // A code line made elsewhere (a world's information page).
    void setLine(const QString& line);
    QString line() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* line_ = nullptr;
};

}  // namespace orv
