/*
 * Builds the panel that picks a trade skill source and turns what the user does in it into new
 * sources. Each read calls form_(), so the widgets hold no source of their own: typed levels and
 * menu picks go out through edited(), and the menu text and the body page follow when refresh()
 * runs. The constructor lays a title row over a stack of three pages; refresh() chooses the page
 * and fills it. The crew overview is built from a fresh form on each opening.
 */
#include "ui/trade/TradeSkillSourceEditor.h"

#include "ui/app/IconToolButton.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WholeNumberField.h"
#include "ui/systems/TextStyles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kRowWidth = 550;
constexpr int kMenuWidth = 260;
constexpr int kLevelWidth = 44;

QLabel* smallSecondary(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::caption());
    textStyle::makeSecondary(label);
    return label;
}

// A text in black, as the panel's light box wants whatever the palette.
void blackText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

// The crew overview: every roster Traveller with what it would bring to the role.
QWidget* buildOverview(const TradeSkillSourceForm& form, QWidget* parent) {
    // A Qt::Popup window closes on a click outside it, and the attribute then deletes it, so a
    // caller must hold the result through a pointer that notices the deletion.
    auto* popup = new QFrame(parent, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    popup->setMinimumWidth(300);
    popup->setMaximumWidth(form.overviewMaximumWidth());
    auto* stack = new QVBoxLayout(popup);
    stack->setSpacing(12);
    auto* heading = new QLabel(toQString(TradeSkillSourceForm::kOverviewTitle), popup);
    heading->setFont(textStyle::title(1.15));
    stack->addWidget(heading);
    const std::vector<CrewSuggestion> suggestions = form.crewSuggestions();
    if (suggestions.empty()) {
        auto* none = new QLabel(toQString(TradeSkillSourceForm::kNoCrew), popup);
        textStyle::makeSecondary(none);
        stack->addWidget(none);
        return popup;
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    const std::vector<std::string> header = form.overviewHeader();
    for (std::size_t column = 0; column < header.size(); ++column) {
        auto* cell = smallSecondary(toQString(header[column]), popup);
        // The column is found by its text, so this literal must stay equal to the form's header or
        // the bold face is lost.
        if (header[column] == "Best DM")
            cell->setFont(textStyle::bold(cell->font()));
        grid->addWidget(cell, 0, static_cast<int>(column), Qt::AlignCenter);
    }
    auto* divider = new QFrame(popup);
    divider->setFrameShape(QFrame::HLine);
    grid->addWidget(divider, 1, 0, 1, static_cast<int>(header.size()));
    const bool emphasized = TradeSkillSourceForm::emphasizesFirst(suggestions);
    for (std::size_t row = 0; row < suggestions.size(); ++row) {
        const std::vector<std::string> cells = form.overviewRow(suggestions[row]);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* cell = new QLabel(toQString(cells[column]), popup);
            if (column == 0 && row == 0 && emphasized)
                cell->setFont(textStyle::bold(cell->font()));
            // Grid rows 0 and 1 hold the header and the divider, so suggestion 0 lands in row 2.
            grid->addWidget(cell, static_cast<int>(row) + 2, static_cast<int>(column),
                            column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
    }
    stack->addLayout(grid);
    return popup;
}

}  // namespace

TradeSkillSourceEditor::TradeSkillSourceEditor(std::function<TradeSkillSourceForm()> form, QWidget* parent)
    : QFrame(parent), form_(std::move(form)) {
    // The parameter was moved into the member above, so the form must be asked of form_ from here
    // on.
    const TradeSkillSourceForm now = form_();
    setObjectName(QStringLiteral("tradeSkillSource"));
    // The two 8 pixel side margins come on top of the row: 550 + 16 = 566 leaves 550 for the
    // contents.
    setFixedWidth(kRowWidth + 16);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(8, 8, 8, 8);
    stack->setSpacing(6);

    auto* header = new QHBoxLayout;
    title_ = new QLabel(toQString(now.title()), this);
    blackText(title_);
    header->addWidget(title_);
    header->addStretch(1);
    menu_ = new QToolButton(this);
    menu_->setFixedWidth(kMenuWidth);
    menu_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    menu_->setAccessibleName(toQString(now.title()));
    menu_->setFocusPolicy(Qt::StrongFocus);
    connect(menu_, &QToolButton::clicked, this, &TradeSkillSourceEditor::showMenu);
    header->addWidget(menu_);
    info_ = iconToolButton("info.app", tr("Crew Overview"), this);
    connect(info_, &QToolButton::clicked, this, &TradeSkillSourceEditor::openOverview);
    header->addWidget(info_);
    stack->addLayout(header);

    body_ = new QStackedWidget(this);
    auto* editor = new QWidget(body_);
    auto* summary = new QWidget(body_);
    auto* editorGrid = new QGridLayout(editor);
    auto* summaryGrid = new QGridLayout(summary);
    for (QGridLayout* grid : {editorGrid, summaryGrid}) {
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(4);
    }
    const auto& levels = TradeSkillSourceForm::levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TradeSkillSourceForm::Level level = levels[i];
        const QString label = toQString(TradeSkillSourceForm::levelLabel(level));
        // Four levels to a line, each line taking two grid rows, caption above value: level 5
        // gives 5 / 4 * 2 = row 2 and 5 % 4 = column 1, with its field in row 3.
        const int row = static_cast<int>(i / 4) * 2;
        const int column = static_cast<int>(i % 4);
        auto* caption = smallSecondary(label, editor);
        editorGrid->addWidget(caption, row, column);
        auto* field = new WholeNumberField(editor);
        field->setFixedWidth(kLevelWidth + 16);
        field->setAccessibleName(label);
        caption->setBuddy(field);
        // The form is made again at the moment of the edit, so the new level is laid over the
        // current source and not over the one seen at construction.
        connect(field, &WholeNumberField::valueEdited, this,
                [this, level](qint64 value) { Q_EMIT edited(form_().withLevel(level, value)); });
        editorGrid->addWidget(field, row + 1, column);
        fields_[i] = field;
        summaryGrid->addWidget(smallSecondary(label, summary), row, column);
        auto* value = new QLabel(summary);
        value->setMinimumWidth(kLevelWidth);
        blackText(value);
        summaryGrid->addWidget(value, row + 1, column);
        summary_[i] = value;
    }
    editorGrid->setColumnStretch(4, 1);
    summaryGrid->setColumnStretch(4, 1);
    // The order of these three calls fixes the page numbers refresh() uses: 0 the editor, 1 the
    // summary, 2 the empty page.
    body_->addWidget(editor);
    body_->addWidget(summary);
    body_->addWidget(new QWidget(body_));
    stack->addWidget(body_);
    refresh();
}

// Only the page about to be shown is filled; the other keeps its old numbers until the form asks
// for it again, when it is refilled before it is switched in.
void TradeSkillSourceEditor::refresh() {
    const TradeSkillSourceForm form = form_();
    menu_->setText(toQString(form.sourceLabel()) + QStringLiteral("  \u25be"));
    const auto& levels = TradeSkillSourceForm::levels();
    switch (form.body()) {
        case TradeSkillSourceForm::Body::levelEditor:
            for (std::size_t i = 0; i < levels.size(); ++i)
                fields_[i]->setValue(form.level(levels[i]));
            body_->setCurrentIndex(0);
            break;
        case TradeSkillSourceForm::Body::levelSummary:
            for (std::size_t i = 0; i < levels.size(); ++i)
                summary_[i]->setText(QString::number(form.summaryLevel(levels[i])));
            body_->setCurrentIndex(1);
            break;
        case TradeSkillSourceForm::Body::nothing: body_->setCurrentIndex(2); break;
    }
    // The empty page takes no room.
    body_->setVisible(form.body() != TradeSkillSourceForm::Body::nothing);
}

void TradeSkillSourceEditor::showMenu() {
    const TradeSkillSourceForm form = form_();
    // The menu can live on the stack because exec() runs its own event loop and returns only once
    // the menu has closed.
    QMenu menu(this);
    for (const TradeSkillSourceForm::MenuItem& item : form.menuItems()) {
        const Uuid id = item.travellerID;
        menu.addAction(toQString(item.title), this,
                       [this, id] { Q_EMIT edited(TradeSkillSourceForm::chosenPlayer(id)); });
    }
    menu.addSeparator();
    menu.addAction(toQString(TradeSkillSourceForm::kOutsideItem), this,
                   [this] { Q_EMIT edited(TradeSkillSourceForm::chosenOutside()); });
    menu.exec(menu_->mapToGlobal(QPoint(0, menu_->height())));
}

void TradeSkillSourceEditor::openOverview() {
    // A second call while the popup is visible closes it. Deletion after a close is deferred, so
    // the pointer may still be set for a moment; the visibility test keeps such a closed popup
    // from blocking a new one.
    if (QWidget* open = overview_.data(); open && open->isVisible()) {
        open->close();
        return;
    }
    QWidget* popup = buildOverview(form_(), this);
    overview_ = popup;
    // The size must be settled before the move, which reads the popup's width to line up the right
    // edges: a 24 pixel button and a 300 pixel popup give x = 24 - 300 = -276 from the button's
    // left.
    popup->adjustSize();
    popup->move(info_->mapToGlobal(QPoint(info_->width() - popup->width(), info_->height())));
    popup->show();
}

// Replaces the frame's own painting with a filled rounded box; the child widgets are painted on
// top of it afterwards.
void TradeSkillSourceEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(box, Theme::color(ThemeColor::sectorBackground));
}

}  // namespace orv
