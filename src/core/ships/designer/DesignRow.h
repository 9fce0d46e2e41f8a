#pragma once
// One row of the designer form as the form model gives it: what the row kit draws (its kind,
// texts, enabled and shown state, value, range, options) and how a user's input writes the
// design. Rows are values, built afresh from the design after every change (DesignRowList); the
// kit keeps one widget per row key and refreshes it in place.

#include "core/ships/model/ShipDesign.h"
#include "core/util/BoundedNumber.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

// The fields each kind reads are named after it; every kind reads key, group and shown.
enum class DesignRowKind {
    title,           // label: the window's title, in the title font
    subtitle,        // label: caption font, secondary, a little space below
    stepHeading,     // label: "Step 1: Hull", title-3 font, bold, space above
    subStepHeading,  // label: "1b. Armour", headline font, space above
    integer,         // panel: "label:" bold, a whole-number field (placeholder, fieldWidth) and a
                     // step-only stepper (range), both on value; enabled
    stepper,         // panel: "label:" bold, a stepper (range) on value whose label is text; enabled
    picker,          // panel: "label:" bold, text and readout secondary, a menu of options with
                     // selected checked; the menu is titled menuTitle (label when empty); enabled
                     // covers the whole menu
    toggle,          // panel: a check box titled label, checked; enabled
    plainToggle,     // a check box titled label in the column itself, without a panel; enabled
    textField,       // panel: "label:" bold, a free text field (placeholder, fieldWidth) showing text
    decimal,         // panel: "label:" bold, a decimal field (placeholder, fieldWidth) on decimalValue,
                     // committed like an integer row's; enabled
    statCell,        // panel: "label:" bold, then text (a readout card)
    note,            // text: secondary, callout font
    caption,         // text: secondary, caption font
    warning,         // text: caption font, orange
    button,          // label, with the icon of symbol; destructive draws it red; enabled. With a
                     // text, the text stands bold at the leading edge and the button at the trailing
                     // one (a block's header: "Weapon Mount" ... "Remove")
    block,           // a vertical stack, 2 points apart and 8 below, of the rows whose group is its key
    disclosure,      // a collapsible group titled label, collapsed at first, of the rows of its key
};

struct DesignOption {
    std::string text;
    bool enabled = true;
};

struct DesignRow {
    DesignRowKind kind = DesignRowKind::note;
    std::string key;    // unique in the form ("hull.tonnage"); widgets are matched to rows by it
    std::string group;  // the key of the block or disclosure row holding it; empty: the column
    std::string label;
    std::string text;
    std::string readout;      // picker: after the current value ("(DM-2)")
    std::string menuTitle;    // picker: the menu's title where it is not the label ("Backup Computer")
    std::string placeholder;  // field: its title, shown while it is empty ("TL")
    std::string symbol;       // button: the icon's symbol name ("plus.circle")
    int fieldWidth = 0;       // field: points; 0 lets the kit choose
    bool shown = true;        // hidden rows keep their value and come back with it
    bool enabled = true;
    bool destructive = false;
    std::int64_t value = 0;             // integer, stepper
    BoundedNumber range;                // integer, stepper: what the step buttons move within
    bool checked = false;               // toggle, plainToggle
    double decimalValue = 0;            // decimal
    std::vector<DesignOption> options;  // picker, in the enumeration's order
    std::size_t selected = 0;           // picker: the option of the current value

    // How input writes the design (through the row's binding); empty where the row takes none.
    std::function<void(ShipDesign&, std::int64_t)> writeInteger;
    std::function<void(ShipDesign&, bool)> writeChecked;
    std::function<void(ShipDesign&, std::size_t)> writeOption;
    std::function<void(ShipDesign&, std::string)> writeText;
    std::function<void(ShipDesign&, double)> writeDecimal;
    std::function<void(ShipDesign&)> press;
};

}  // namespace orv
