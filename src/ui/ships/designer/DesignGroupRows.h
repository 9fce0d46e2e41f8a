#pragma once
// The rows that hold others: a block (a vertical stack 2 apart with 8 below, as a weapon mount's)
// and a disclosure group (collapsed when the form opens; whether it is open is the view's own).

#include "ui/ships/designer/DesignRowWidget.h"

class QVBoxLayout;

namespace orv {

class CollapsibleSection;

class DesignGroupRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignGroupRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    QVBoxLayout* groupLayout() override { return members_; }
    // Null for a block.
    CollapsibleSection* section() const { return section_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    CollapsibleSection* section_ = nullptr;
    QVBoxLayout* members_ = nullptr;
};

}  // namespace orv
