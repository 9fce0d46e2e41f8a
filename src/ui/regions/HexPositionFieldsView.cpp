/*
 * Edits one hex through four number fields and, if asked for, a menu that takes over the hex of a
 * system. hex_ holds the current value and the widgets mirror it. User input, typed or picked from
 * the menu, goes through edit, which stores and shows the hex with setHex and then emits
 * hexEdited; a caller's own setHex skips the signal, so an owner can write its state back without
 * a loop. The universe is fetched through the source function at each use and never kept.
 */
#include "ui/regions/HexPositionFieldsView.h"

#include "core/regions/editing/HexPositionFields.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "ui/app/Elision.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/regions/SystemsMenuPopup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace orv {

namespace {

constexpr BoundedNumber kSectorBounds{HexPositionFields::kSectorMinimum, HexPositionFields::kSectorMaximum,
                                      1};
// The whole 64-bit range, so column and row are not held to a sector's size, unlike the sector
// steppers with their fixed bounds.
constexpr BoundedNumber kAnyWholeNumber{std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max(), 1};

// The field is made without a parent; it gets one when the constructor puts it in a layout.
NumberStepper* numberField(const QString& placeholder) {
    auto* field = new NumberStepper(kAnyWholeNumber);
    field->setStepButtonsVisible(false);
    field->setFixedWidth(80);
    field->setAccessibleName(placeholder);
    field->setToolTip(placeholder);
    return field;
}

}  // namespace

// systems_ stays null when the button is not wanted, so code that uses it has to check first.
HexPositionFieldsView::HexPositionFieldsView(UniverseSource universe, QWidget* parent, bool withSystemsButton)
    : QWidget(parent),
      universe_(std::move(universe)),
      sectorXLabel_(new QLabel),
      sectorX_(new NumberStepper(kSectorBounds)),
      sectorYLabel_(new QLabel),
      sectorY_(new NumberStepper(kSectorBounds)),
      column_(numberField(tr("Column"))),
      row_(numberField(tr("Row"))),
      systems_(withSystemsButton ? new QPushButton : nullptr) {
    // In a narrow pane the controls go on as many lines as they need; a label stays with its field.
    auto* layout = new FlowLayout(this, 20, 6);
    const auto pair = [layout](QWidget* label, QWidget* field) {
        auto* box = new QWidget;
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->setSpacing(6);
        boxLayout->addWidget(label);
        boxLayout->addWidget(field);
        layout->addWidget(box);
    };
    sectorX_->setMinimumWidth(60);
    sectorY_->setMinimumWidth(60);
    // Room for the widest text form, so the label does not move the stepper as it changes.
    const int labelWidth = sectorXLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Sector X: 00"));
    // Both labels get the same minimum width, which also lines the two steppers up when the
    // controls wrap onto separate lines.
    sectorXLabel_->setMinimumWidth(labelWidth);
    sectorYLabel_->setMinimumWidth(labelWidth);
    sectorXLabel_->setBuddy(sectorX_);
    sectorYLabel_->setBuddy(sectorY_);
    sectorX_->setAccessibleName(tr("Sector X"));
    sectorY_->setAccessibleName(tr("Sector Y"));
    pair(sectorXLabel_, sectorX_);
    pair(sectorYLabel_, sectorY_);
    auto* columnLabel = new QLabel(tr("Column"));
    columnLabel->setBuddy(column_);
    pair(columnLabel, column_);
    auto* rowLabel = new QLabel(tr("Row"));
    rowLabel->setBuddy(row_);
    pair(rowLabel, row_);
    if (systems_) {
        systems_->setFixedWidth(180);
        systems_->setAccessibleName(tr("Systems"));
        systems_->setToolTip(tr("Take the hex of a system"));
        layout->addWidget(systems_);
        connect(systems_, &QPushButton::clicked, this, [this] { openSystemsMenu(); });
    }

    // Each of the four handlers copies hex_ and replaces one part, so the other three parts
    // survive the edit. This needs hex_ to be up to date, which setHex sees to.
    connect(sectorX_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        GalacticCoordinates h = hex_;
        h.sectorX = v;
        edit(h);
    });
    connect(sectorY_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        GalacticCoordinates h = hex_;
        h.sectorY = v;
        edit(h);
    });
    connect(column_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        GalacticCoordinates h = hex_;
        h.column = v;
        edit(h);
    });
    connect(row_, &NumberStepper::valueEdited, this, [this](qint64 v) {
        GalacticCoordinates h = hex_;
        h.row = v;
        edit(h);
    });
    // Fills the fields and labels with the default hex. With the systems button this already calls
    // the universe source, so the source must work at construction time.
    setHex({});
}

// hex_ is stored first because refresh, at the end, looks up the system name from it.
void HexPositionFieldsView::setHex(const GalacticCoordinates& hex) {
    hex_ = hex;
    sectorX_->setValue(hex.sectorX);
    sectorY_->setValue(hex.sectorY);
    column_->setValue(hex.column);
    row_->setValue(hex.row);
    sectorXLabel_->setText(toQString(HexPositionFields::sectorXLabel(hex.sectorX)));
    sectorYLabel_->setText(toQString(HexPositionFields::sectorYLabel(hex.sectorY)));
    refresh();
}

void HexPositionFieldsView::refresh() {
    if (!systems_)
        return;
    const QString name = toQString(HexPositionFields::systemNameAtHex(universe_(), hex_));
    // The tooltip carries the full name, since the button's text may be cut short.
    systems_->setToolTip(name);
    // The button is fixed at 180 pixels, so the name gets 180 - 24 = 156 before it is elided.
    systems_->setText(elidedText(name, systems_->fontMetrics(), systems_->width() - 24));
}

// The new hex is in place before the signal goes out, so a listener that calls hex() reads the
// edited value.
void HexPositionFieldsView::edit(const GalacticCoordinates& hex) {
    setHex(hex);
    Q_EMIT hexEdited(hex);
}

// Does nothing when the view was built without the button; such a form passes its own anchor to
// the other overload.
void HexPositionFieldsView::openSystemsMenu() {
    if (systems_)
        openSystemsMenu(systems_);
}

// Offers the systems in one of two ways: a popup with a search when HexSystemsMenu asks for it,
// given the number of items and the rows the screen can hold, or else a plain menu. Both end in
// edit, so a picked system is reported just like typed numbers.
void HexPositionFieldsView::openSystemsMenu(QWidget* anchor) {
    HexSystemsMenu menu(universe_());
    // The anchor's bottom-left corner in global coordinates, as both popups are placed on the
    // screen rather than in this widget.
    const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height()));
    const QScreen* screen = anchor->screen();
    const int rowHeight = fontMetrics().height() + 8;
    // An estimate from the font: with 1080 pixels available and a font 16 high, a row takes 24 and
    // 45 rows fit. Without a screen it assumes 30.
    const auto rowsThatFit =
        static_cast<std::size_t>(screen ? screen->availableGeometry().height() / rowHeight : 30);
    if (HexSystemsMenu::offersSearch(menu.items().size(), rowsThatFit)) {
        // The popup takes the menu's contents over, so this branch must return without touching
        // menu again.
        auto* popup = new SystemsMenuPopup(std::move(menu), this);
        connect(popup, &SystemsMenuPopup::chosen, this, &HexPositionFieldsView::edit);
        popup->move(below);
        popup->show();
        return;
    }
    auto* list = new QMenu(this);
    // Each opening builds a new menu; without this attribute the closed ones would pile up as
    // children of the view.
    list->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& item : menu.items()) {
        const GalacticCoordinates coordinates = item.coordinates;
        // popup() returns at once and the local menu is then destroyed, so the action keeps its
        // own copy of the coordinates.
        list->addAction(toQString(item.rowText()), this, [this, coordinates] { edit(coordinates); });
    }
    list->popup(below);
}

}  // namespace orv
