/*
 * Builds the container that other rows are placed into, either a collapsible section or a bare
 * vertical stack. The form's column asks for members_ through groupLayout and inserts the member
 * rows there, so this code never handles them itself.
 */
#include "ui/ships/designer/DesignGroupRows.h"

#include "ui/app/CollapsibleSection.h"
#include "ui/app/QtText.h"

#include <QVBoxLayout>

namespace orv {

DesignGroupRow::DesignGroupRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (row.kind == DesignRowKind::disclosure) {
        section_ = new CollapsibleSection(toQString(row.label), this);
        auto* content = new QWidget;
        members_ = new QVBoxLayout(content);
        members_->setContentsMargins(0, 6, 0, 0);
        members_->setSpacing(10);
        section_->setContent(content);
        section_->setExpanded(false);
        section_->setFixedWidth(kDesignViewWidth + 10);
        layout->addWidget(section_);
    } else {
        // A block's members share the row's own layout, so the margins set here replace the zero
        // ones above.
        members_ = layout;
        members_->setSpacing(2);
        members_->setContentsMargins(0, 0, 0, 8);
    }
}

// Leaves the expanded state alone, so a group the user opened stays open when the design changes.
// A block has nothing of its own to refresh.
void DesignGroupRow::refresh(const DesignRow& row) {
    if (section_)
        section_->setTitle(toQString(row.label));
}

}  // namespace orv
