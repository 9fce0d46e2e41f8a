#pragma once
// The star map's toolbar: the star and UWP reference pages.

#include <QWidget>

class QPushButton;

namespace orv {

struct AppContext;

class StarMapToolbar : public QWidget {
    Q_OBJECT
public:
    StarMapToolbar(const AppContext& context, QWidget* parent = nullptr);

    QPushButton* starReferenceButton() const { return star_; }
    QPushButton* uwpReferenceButton() const { return uwp_; }

private:
    QPushButton* star_;
    QPushButton* uwp_;
};

}  // namespace orv
