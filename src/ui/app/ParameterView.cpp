/*
 * Lays out bold titles beside their values in fixed-width cells and paints the rounded background
 * behind them. ParameterView holds one pair whose texts can be replaced later; ParametersView
 * fills a row once and keeps no pointers to its labels. Both get their titles from boldLabel,
 * which adds the colon.
 */
#include "ui/app/ParameterView.h"

#include "ui/app/RoundedBox.h"

#include <QHBoxLayout>
#include <QLabel>

namespace orv {

namespace {
QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QObject::tr("%1:").arg(text), parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}
}  // namespace

ParameterView::ParameterView(const QString& title, const QString& parameter, int viewWidth, QWidget* parent)
    : QWidget(parent), title_(boldLabel(title, this)), parameter_(new QLabel(parameter, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->addWidget(title_, 0, Qt::AlignTop);
    parameter_->setWordWrap(true);
    parameter_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    parameter_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(parameter_, 1, Qt::AlignTop);
    // The 10 makes up for the left and right margins of 5: a viewWidth of 200 gives a cell of 210
    // with 200 for the content.
    setFixedWidth(viewWidth + 10);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

void ParameterView::setTitle(const QString& title) {
    // Must use the same pattern as boldLabel, or the comparison would never match and an unchanged
    // title would be set again.
    const QString shown = QObject::tr("%1:").arg(title);
    if (title_->text() != shown)
        title_->setText(shown);
}

void ParameterView::setParameter(const QString& parameter) {
    if (parameter_->text() != parameter)
        parameter_->setText(parameter);
}

QString ParameterView::parameter() const {
    return parameter_->text();
}

void ParameterView::paintEvent(QPaintEvent*) {
    paintRoundedBackground(this, ThemeColor::parameterBackground);
}

ParametersView::ParametersView(const QStringList& titles, const QStringList& parameters, int viewWidth,
                               QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    // The titles set the number of pairs, so surplus parameters are not shown. Three pairs get a
    // stretch after the first and second, and the one after the loop keeps the last pair off the
    // right edge.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        layout->addWidget(boldLabel(titles[i], this));
        layout->addWidget(new QLabel(i < parameters.size() ? parameters[i] : QString(), this));
        if (i + 1 < titles.size()) layout->addStretch(1);
    }
    layout->addStretch(1);
    // The height is 20 for the text plus the top and bottom margins of 2.
    setFixedSize(viewWidth + 10, 20 + 4);
}

void ParametersView::paintEvent(QPaintEvent*) {
    paintRoundedBackground(this, ThemeColor::parameterBackground);
}

}  // namespace orv
