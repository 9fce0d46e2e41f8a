#pragma once
// The designer form's column: one widget per row of the form model, in the rows' order and
// inside their groups, 10 apart. After every change of the design it matches the widgets to the
// new rows by key: kept widgets are refreshed in place, rows that are new get a widget, rows that
// have gone lose theirs.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <string>
#include <unordered_map>

class QVBoxLayout;

namespace orv {

class DesignRowWidget;
class ShipDesignForm;

class DesignFormView : public QWidget {
    Q_OBJECT
public:
    explicit DesignFormView(ShipDesignForm& form, QWidget* parent = nullptr);

    // The widget of a row, or null.
    DesignRowWidget* rowWidget(const std::string& key) const;

private:
    void sync();
    void removeGoneRows();
    void chainTabOrder();

    ShipDesignForm& form_;
    QVBoxLayout* column_;
    std::unordered_map<std::string, DesignRowWidget*> widgets_;
};

}  // namespace orv
