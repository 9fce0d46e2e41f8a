#pragma once
// The form's texts: the title, the subtitle, step and sub-step headings, notes, captions and
// warnings; and the readout card ("title: value").

#include "ui/ships/designer/DesignRowWidget.h"

class QLabel;

namespace orv {

class ParameterView;

class DesignTextRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignTextRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    QLabel* label() const { return label_; }
    // A wrapping text is as tall as its lines at the row's fixed width. The column would ask for
    // its height at the column's own, wider width and cut a long warning to one line.
    bool hasHeightForWidth() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void refresh(const DesignRow& row) override;

private:
    QLabel* label_;
};

class DesignStatCell : public DesignRowWidget {
    Q_OBJECT
public:
    DesignStatCell(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    ParameterView* cell() const { return cell_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    ParameterView* cell_;
};

}  // namespace orv
