/*
 * Shows a TravelTimeTable as labels and flat buttons and reports the seconds of a pressed cell.
 * setTable is the way in: it ignores an equal table, rebuilds the widgets when the shape differs,
 * and otherwise just writes new texts through showTexts and paintCell. The widget vectors must
 * match table_ in rows and columns, because the painting code and the click handlers index both
 * with the same numbers.
 */
#include "ui/travel/TravelTimeGrid.h"

#include "ui/app/ElidedText.h"
#include "ui/app/QtText.h"
#include "ui/systems/TextStyles.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// The widest a row's title grows before it elides, so a long body name leaves the times in view.
constexpr int kTitleWidth = 260;

// Nine tenths of the caption size, so a 10 point caption gives a 9 point subtitle.
QFont captionTwo() {
    QFont font = textStyle::caption();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TravelTimeGrid::TravelTimeGrid(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(8);
    grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel* TravelTimeGrid::heading(int column) const {
    return column >= 0 && static_cast<std::size_t>(column) < headings_.size() ? headings_[static_cast<std::size_t>(column)]
                                                                               : nullptr;
}

// Callers may count upward until they get null, as the window does when it sets the Tab order.
QToolButton* TravelTimeGrid::cell(int row, int column) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return nullptr;
    const auto& cells = rows_[static_cast<std::size_t>(row)].cells;
    return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                                          : nullptr;
}

// Compares counts and the title column, not texts. Two tables of three rows with seven cells each
// match whatever their times; a fourth row or an eighth cell does not. Before the first build the
// answer is false, so even an empty first table goes through rebuild.
bool TravelTimeGrid::sameShape(const TravelTimeTable& table) const {
    if (!built_ || table.titleColumn != table_.titleColumn || table.headings.size() != table_.headings.size() ||
        table.rows.size() != table_.rows.size())
        return false;
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        if (table.rows[r].cells.size() != table_.rows[r].cells.size())
            return false;
    return true;
}

void TravelTimeGrid::setTable(const TravelTimeTable& table) {
    if (built_ && table == table_)
        return;
    // The shape must be compared before table_ is overwritten, and table_ must be set before
    // rebuild and showTexts, which both read it.
    const bool reshape = !sameShape(table);
    table_ = table;
    if (reshape)
        rebuild();
    showTexts();
}

void TravelTimeGrid::rebuild() {
    for (QLabel* label : headings_)
        delete label;
    for (Row& row : rows_) {
        delete row.title;
        delete row.subtitle;
        for (QToolButton* button : row.cells)
            delete button;
    }
    headings_.clear();
    rows_.clear();
    built_ = true;

    // With a title column, titles take grid column 0 and heading or cell c goes to column c + 1;
    // without one, c is used as it is.
    const int first = table_.titleColumn ? 1 : 0;
    for (std::size_t c = 0; c < table_.headings.size(); ++c) {
        QLabel* label = plainLabel(this);
        label->setFont(textStyle::caption());
        textStyle::makeSecondary(label);
        grid_->addWidget(label, 0, first + static_cast<int>(c), Qt::AlignHCenter);
        headings_.push_back(label);
    }
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        // This reference holds for the current pass only, as the next emplace_back may move the
        // rows.
        Row& row = rows_.emplace_back();
        // Grid row 0 belongs to the headings, so table row 0 lands in grid row 1.
        const int gridRow = static_cast<int>(r) + 1;
        if (table_.titleColumn) {
            auto* titles = new QWidget(this);
            auto* stack = new QVBoxLayout(titles);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(1);
            row.title = new ElidedText(titles);
            row.title->setMaximumWidth(kTitleWidth);
            row.subtitle = plainLabel(titles);
            row.subtitle->setFont(captionTwo());
            textStyle::makeSecondary(row.subtitle);
            stack->addWidget(row.title);
            stack->addWidget(row.subtitle);
            grid_->addWidget(titles, gridRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (std::size_t c = 0; c < table_.rows[r].cells.size(); ++c) {
            auto* button = new QToolButton(this);
            button->setAutoRaise(true);  // no frame until the pointer is over it
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setFocusPolicy(Qt::StrongFocus);
            button->setFont(textStyle::mono(textStyle::callout()));
            button->setCursor(Qt::PointingHandCursor);
            // The handler keeps the indexes, not the seconds, and looks the cell up when clicked.
            // After an in-place update the same button therefore reports the new time. The indexes
            // stay valid because a change of shape replaces the buttons.
            connect(button, &QToolButton::clicked, this, [this, r, c] {
                const TravelTimeCell& pressed = table_.rows[r].cells[c];
                if (pressed.enabled)
                    Q_EMIT timePressed(pressed.seconds);
            });
            grid_->addWidget(button, gridRow, first + static_cast<int>(c), Qt::AlignRight | Qt::AlignVCenter);
            row.cells.push_back(button);
        }
    }
}

void TravelTimeGrid::showTexts() {
    for (std::size_t c = 0; c < headings_.size(); ++c)
        headings_[c]->setText(toQString(table_.headings[c]));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const TravelTimeRow& row = table_.rows[r];
        // Title and subtitle are null in a table without a title column.
        if (rows_[r].title) {
            rows_[r].title->setText(toQString(row.title));
            rows_[r].subtitle->setText(toQString(row.subtitle));
        }
        for (std::size_t c = 0; c < rows_[r].cells.size(); ++c)
            paintCell(rows_[r].cells[c], row.cells[c]);
    }
}

void TravelTimeGrid::paintCell(QToolButton* button, const TravelTimeCell& cell) {
    button->setText(toQString(cell.text));
    button->setEnabled(cell.enabled);
    button->setToolTip(toQString(cell.help));
    button->setAccessibleDescription(toQString(cell.help));
    // An enabled time is drawn in the accent colour; a disabled one as the style dims it. The
    // palette is touched only when that changes: setting one costs more than the rest of a cell.
    const char* const accented = "accented";
    // A new button lacks the property, which reads as false. A disabled cell thus needs no palette
    // at first, while an enabled one gets its accent on the first paint.
    if (button->property(accented).toBool() == cell.enabled)
        return;
    button->setProperty(accented, cell.enabled);
    // Starting from the grid's own palette drops the accent again when a cell becomes disabled.
    QPalette colours = palette();
    if (cell.enabled) {
        const QColor accent = colours.color(QPalette::Highlight);
        // Only the active and inactive groups are changed; the disabled group keeps its colour.
        colours.setColor(QPalette::Active, QPalette::ButtonText, accent);
        colours.setColor(QPalette::Inactive, QPalette::ButtonText, accent);
    }
    button->setPalette(colours);
}

}  // namespace orv
