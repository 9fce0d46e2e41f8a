/*
 * Shows one code line beside a fixed title on a painted strip. setWorld formats the line from a
 * world's data and setLine takes it ready-made; both write the same label, so the last call wins
 * and line() reads it back.
 */
#include "ui/systems/UWPView.h"

#include "core/systems/UWPLine.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>

namespace orv {

UWPView::UWPView(int viewWidth, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    QFont base = font();
    base.setPixelSize(14);
    auto* title = new QLabel(tr("UWP:"), this);
    title->setFont(textStyle::bold(base));
    // Aligned to the top so that the title stays level with the first line when the code wraps.
    layout->addWidget(title, 0, Qt::AlignTop);
    line_ = new QLabel(this);
    line_->setFont(textStyle::mono(base));
    line_->setTextFormat(Qt::PlainText);
    line_->setWordWrap(true);
    line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(line_, 1, Qt::AlignTop);
    setFixedWidth(viewWidth + 10);
    // Minimum makes the hinted height the least the strip accepts, so a layout can stretch it but
    // not squeeze it below that.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

void UWPView::setWorld(const UWP& uwp, std::int64_t belts, std::int64_t gasGiants, const WorldData& world,
                       bool twoLines) {
    line_->setText(toQString(uwpLine(uwp, belts, gasGiants, world, twoLines)));
}

void UWPView::setLine(const QString& line) {
    line_->setText(line);
}

QString UWPView::line() const {
    return line_->text();
}

void UWPView::paintEvent(QPaintEvent*) {
    paintRoundedBackground(this, ThemeColor::uwpBackground);
}

}  // namespace orv
