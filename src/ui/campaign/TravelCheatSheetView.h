#pragma once
// The travel cheat sheet beside the controls panel: a title, eight numbered steps and the legend
// of the two fuel-burning buttons. It reads no data.

#include <QWidget>

namespace orv {

class TravelCheatSheetView : public QWidget {
    Q_OBJECT
public:
    explicit TravelCheatSheetView(QWidget* parent = nullptr);
};

}  // namespace orv
