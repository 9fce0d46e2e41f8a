/*
 * Builds a form as a single scrolling column. The add functions append to column_ in the order
 * they are called, and finish closes the column with a stretch, so it belongs after the last
 * control. finishWithSaveButton creates the save button and message line and calls finish itself;
 * the private showSaveButton and showSaveMessage use those pointers without a check, so they need
 * that call first.
 */
#include "ui/app/FormPage.h"

#include "ui/app/QtText.h"
#include "ui/app/SaveMessageLabel.h"
#include "ui/app/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

FormPage::FormPage(QWidget* parent) : QScrollArea(parent) {
    // The content widget follows the viewport's size, which gives the closing stretch its spare
    // height.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("formPage"));
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Theme::color(ThemeColor::sidebarBackground));
    content->setPalette(palette);
    setPalette(palette);
    column_ = new QVBoxLayout(content);
    column_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    column_->setSpacing(8);
    // The scroll area takes ownership here. The layout is already installed, as QScrollArea
    // requires for the content to be visible.
    setWidget(content);
}

QLabel* FormPage::addTitle() {
    auto* title = new QLabel;
    title->setFont(Theme::titleFont(24));
    title->setTextInteractionFlags(Qt::NoTextInteraction);
    column_->addWidget(title);
    return title;
}

QLabel* FormPage::addHeading(const QString& text) {
    auto* heading = new QLabel(text);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    addWidget(heading, 5);
    return heading;
}

QLabel* FormPage::addCaption(const QString& text) {
    QLabel* caption = makeCaption(text);
    column_->addWidget(caption);
    return caption;
}

void FormPage::addWidget(QWidget* widget, int spaceAbove) {
    if (spaceAbove > 0)
        column_->addSpacing(spaceAbove);
    // Left alignment keeps the widget at its preferred width instead of stretching it across the
    // column.
    column_->addWidget(widget, 0, Qt::AlignLeft);
}

QHBoxLayout* FormPage::addRow(std::initializer_list<QWidget*> widgets, int spacing, int spaceAbove) {
    if (spaceAbove > 0)
        column_->addSpacing(spaceAbove);
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    for (QWidget* w : widgets)
        row->addWidget(w);
    // The stretch takes the spare width and keeps the controls together at the left;
    // finishWithSaveButton counts on it being the row's last item.
    row->addStretch(1);
    column_->addLayout(row);
    return row;
}

void FormPage::finish() {
    column_->addStretch(1);
}

void FormPage::finishWithSaveButton(std::initializer_list<QWidget*> beside) {
    saveButton_ = new QPushButton;
    saveButton_->setDefault(true);
    if (beside.size() == 0) {
        addWidget(saveButton_, 5);
    } else {
        QHBoxLayout* row = addRow({saveButton_}, 8, 5);
        // The row starts as button and stretch, a count of 2, so the first widget goes in at 1,
        // the next at 2, and they keep the order given.
        for (QWidget* widget : beside)
            row->insertWidget(row->count() - 1, widget);  // before the row's stretch
    }
    saveMessage_ = new SaveMessageLabel;
    addWidget(saveMessage_);
    finish();
}

void FormPage::showSaveButton(const std::string& title, bool enabled) {
    saveButton_->setText(toQString(title));
    saveButton_->setEnabled(enabled);
}

void FormPage::showSaveMessage(const std::string& message) {
    saveMessage_->setText(toQString(message));
}

QLabel* makeCaption(const QString& text) {
    auto* caption = new QLabel(text);
    QFont font = caption->font();
    // A font of 10 points becomes 9.
    font.setPointSizeF(font.pointSizeF() * 0.9);
    caption->setFont(font);
    // A palette role rather than a fixed colour, so the caption follows palette changes.
    caption->setForegroundRole(QPalette::PlaceholderText);
    return caption;
}

}  // namespace orv
