/*
 * Lays out a caption over a value with a chevron on either side, and turns presses into signals.
 * The field does no counting: a chevron emits stepped with -1 or 1, and the shown value stays as
 * it is until the owner calls setValue.
 */
#include "ui/campaign/ChevronField.h"

#include "ui/app/Icons.h"
#include "ui/campaign/ControlCaption.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// Falls back to a plain character when the icon is missing, so the button is never blank. An icon
// alone gives a screen reader nothing to read, so the tooltip's text serves as the accessible name
// too. StrongFocus lets a click take the focus as well as Tab.
QToolButton* chevron(std::string_view symbol, const QString& fallback, const QString& help, QWidget* parent) {
    auto* button = new QToolButton(parent);
    const QIcon icon = Icons::icon(symbol);
    if (icon.isNull())
        button->setText(fallback);
    else
        button->setIcon(icon);
    button->setToolTip(help);
    button->setAccessibleName(help);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

// Makes either valueButton_ or valueLabel_ and leaves the other null; setValue and value() rely on
// exactly one of them existing.
ChevronField::ChevronField(const QString& caption, const QString& accessibleName, bool valuePressable, QWidget* parent)
    : QWidget(parent),
      caption_(new QLabel(caption, this)),
      back_(chevron("chevron.left", QStringLiteral("<"), tr("Previous %1").arg(accessibleName), this)),
      forward_(chevron("chevron.right", QStringLiteral(">"), tr("Next %1").arg(accessibleName), this)) {
    caption_->setFont(captionFont(caption_->font()));
    useSecondaryColour(caption_);
    caption_->setAlignment(Qt::AlignHCenter);

    QWidget* value = nullptr;
    if (valuePressable) {
        valueButton_ = new QPushButton(this);
        valueButton_->setFlat(true);
        valueButton_->setAccessibleName(accessibleName);
        connect(valueButton_, &QPushButton::clicked, this, &ChevronField::valuePressed);
        value = valueButton_;
    } else {
        valueLabel_ = new QLabel(this);
        valueLabel_->setAlignment(Qt::AlignCenter);
        valueLabel_->setAccessibleName(accessibleName);
        value = valueLabel_;
    }
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    // Values narrower than 40 pixels share one width, so stepping from a one-digit to a two-digit
    // number need not move the chevrons.
    value->setMinimumWidth(40);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(back_);
    row->addWidget(value, 1);
    row->addWidget(forward_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(caption_);
    column->addLayout(row);

    connect(back_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(-1); });
    connect(forward_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(1); });
}

void ChevronField::setCaption(const QString& caption) { caption_->setText(caption); }
QString ChevronField::caption() const { return caption_->text(); }

// Tests the button to learn which of the two widgets was made; value() must use the same test.
void ChevronField::setValue(const QString& value) {
    if (valueButton_ != nullptr)
        valueButton_->setText(value);
    else
        valueLabel_->setText(value);
}

QString ChevronField::value() const { return valueButton_ != nullptr ? valueButton_->text() : valueLabel_->text(); }

}  // namespace orv
