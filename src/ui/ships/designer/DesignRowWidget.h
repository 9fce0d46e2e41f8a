#pragma once
// The row kit of the designer form: one widget per row of the form model, built once and
// refreshed in place from each new row of its key (texts, value, enabled, shown), so that a field
// being typed in keeps its text. Widgets forward the user's input to the form model by the row's
// key and compute nothing. makeDesignRowWidget builds the widget of a row's kind.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/ships/designer/DesignRow.h"

#include <string>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace orv {

class ShipDesignForm;

// The width of every row, cell and note of the form, before a panel's insets.
inline constexpr int kDesignViewWidth = 420;

class DesignRowWidget : public QWidget {
    Q_OBJECT
public:
    const std::string& key() const { return key_; }
    // Shows `row`, a newer row of the same key.
    void showRow(const DesignRow& row);
    // Where the rows of a group go: blocks and disclosure groups; null for every other row.
    virtual QVBoxLayout* groupLayout() { return nullptr; }

protected:
    DesignRowWidget(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    virtual void refresh(const DesignRow& row) = 0;
    // After an input the form refused or that changed nothing: show the row as it stands.
    void showCurrent();
    // Makes the row a panel: the rounded, tinted card, viewWidth wide, inset 5 at the sides and 2
    // above and below. Returns its layout, a horizontal row centred vertically.
    QHBoxLayout* makePanel();
    void paintEvent(QPaintEvent* event) override;

    ShipDesignForm& form_;

private:
    std::string key_;
    bool panel_ = false;
};

// The widget for `row`, not yet refreshed.
DesignRowWidget* makeDesignRowWidget(const DesignRow& row, ShipDesignForm& form);

// --- Shared by the kit's widgets ---

// "label:" in bold.
QLabel* makeBoldLabel(const std::string& label, QWidget* parent);
// Text in the secondary (dimmed) style.
void makeSecondaryText(QLabel* label);
// Sets `label`'s text when it differs (a refresh that changes nothing redraws nothing).
void setLabelText(QLabel* label, const std::string& text);

}  // namespace orv
