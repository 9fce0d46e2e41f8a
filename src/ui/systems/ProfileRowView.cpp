/*
 * Builds a row of bold titles and selectable value labels, one value label per title, and paints a
 * rounded background behind them. The value labels are kept in title order, so texts are matched
 * to titles by position. The number of titles fixes the layout at construction: later calls change
 * texts or the trailing control, never the pairs.
 */
#include "ui/systems/ProfileRowView.h"

#include "ui/app/IconToolButton.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace orv {

ProfileRowView::ProfileRowView(const QStringList& titles, int viewWidth, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    const bool single = titles.size() == 1;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* title = new QLabel(tr("%1:").arg(titles[i]), this);
        title->setFont(textStyle::bold(font()));
        layout->addWidget(title, 0, Qt::AlignTop);
        auto* value = new QLabel(this);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        // A single value wraps over as many lines as it needs; pairs share one line.
        value->setWordWrap(single);
        value->setAccessibleName(titles[i]);
        layout->addWidget(value, single ? 1 : 0, Qt::AlignTop);
        values_.append(value);
        if (!single)
            layout->addStretch(1);
    }
    // The extra 10 makes up for the left and right margins of 5, so a viewWidth of 500 gives a 510
    // wide row with 500 for its contents.
    setFixedWidth(viewWidth + 10);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

void ProfileRowView::setValues(const QStringList& values) {
    for (qsizetype i = 0; i < values_.size(); ++i) {
        // A list shorter than the titles clears the remaining values, and surplus entries are
        // ignored.
        const QString text = i < values.size() ? values[i] : QString();
        if (values_[i]->text() != text)
            values_[i]->setText(text);
    }
}

void ProfileRowView::setValueHtml(const QString& html) {
    if (values_.isEmpty())
        return;
    values_[0]->setTextFormat(Qt::RichText);
    if (values_[0]->text() != html)
        values_[0]->setText(html);
}

QString ProfileRowView::value(int index) const {
    return index >= 0 && index < values_.size() ? values_[index]->text() : QString();
}

void ProfileRowView::setTrailingControl(QWidget* control) {
    // The old control is destroyed first, so the new one must be a different widget; null just
    // removes the old one.
    delete trailing_;
    trailing_ = control;
    if (control)
        layout()->addWidget(control);
    // QLayout::addWidget takes no alignment, so it is set afterwards through the box layout.
    if (auto* box = qobject_cast<QHBoxLayout*>(layout()); box && control)
        box->setAlignment(control, Qt::AlignTop);
}

QToolButton* ProfileRowView::editMenuButton(const QString& rowName, QMenu* menu, QWidget* parent) {
    auto* button = iconToolButton("pencil.circle.fill", tr("Edit %1").arg(rowName), parent);
    // QToolButton does not take ownership of the menu, so the caller must give it a parent that
    // lives long enough.
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    return button;
}

void ProfileRowView::paintEvent(QPaintEvent*) {
    paintRoundedBackground(this, ThemeColor::parameterBackground);
}

}  // namespace orv
