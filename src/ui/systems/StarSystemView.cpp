/*
 * Shows a star system as three lines of captions and values on a rounded background. The
 * constructor lays out the labels once, then setStarSystem fills them from a computed summary and
 * can be called again to show another system in the same widgets. Values that change are kept as
 * members, while fixed captions such as the climate heading are made in place and left to their
 * parent.
 */
#include "ui/systems/StarSystemView.h"

#include "core/systems/StarSystemSummary.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/ShownTexts.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

namespace {

QLabel* make(QWidget* parent, const QFont& font, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // Plain text keeps characters such as < in a name from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

StarSystemView::StarSystemView(const StarSystem& system, bool, int viewWidth, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("starSystemSummary"));
    const QFont body = font();
    const QFont bold = textStyle::bold(body);
    const QFont mono = textStyle::mono(body);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(5, 2, 5, 2);
    rows->setSpacing(0);

    // Row layouts take their spacing from the box unless they set their own.
    auto* stars = new QHBoxLayout;
    stars->setSpacing(6);
    starsLabel_ = make(this, bold);
    starsLine_ = make(this, mono);
    starsLine_->setWordWrap(true);
    description_ = make(this, textStyle::mono(textStyle::callout()));
    stars->addWidget(starsLabel_);
    // The stars line has the stretch, so it takes the spare width and wraps, while the label and
    // the description keep their own size.
    stars->addWidget(starsLine_, 1);
    stars->addWidget(description_);
    rows->addLayout(stars);

    auto* orbit = new QHBoxLayout;
    orbit->setSpacing(6);
    // Top alignment keeps captions and short values level with the first line when the climate
    // beside them wraps over several.
    orbit->addWidget(make(this, bold, tr("MW Orbit:")), 0, Qt::AlignTop);
    orbit_ = make(this, mono);
    zone_ = make(this, body);
    orbit->addWidget(orbit_, 0, Qt::AlignTop);
    orbit->addWidget(zone_, 0, Qt::AlignTop);
    orbit->addStretch(1);
    orbit->addWidget(make(this, bold, tr("Climate:")), 0, Qt::AlignTop);
    climate_ = make(this, mono);
    climate_->setWordWrap(true);
    orbit->addWidget(climate_, 0, Qt::AlignTop);
    rows->addLayout(orbit);

    auto* type = new QHBoxLayout;
    type->setSpacing(6);
    type->addWidget(make(this, bold, tr("MW Type:")), 0, Qt::AlignTop);
    type_ = make(this, mono);
    type_->setWordWrap(true);
    type->addWidget(type_, 1, Qt::AlignTop);
    type->addWidget(make(this, bold, tr("PR:")), 0, Qt::AlignTop);
    race_ = make(this, body);
    type->addWidget(race_, 0, Qt::AlignTop);
    rows->addLayout(type);

    // Adds the two side margins of 5, so the contents get exactly viewWidth.
    setFixedWidth(viewWidth + 10);
    // Comes last because it writes to all eight value labels without null checks, so they must
    // exist by now.
    setStarSystem(system);
}

void StarSystemView::setStarSystem(const StarSystem& system) {
    const StarSystemSummary summary = starSystemSummary(system);
    starsLabel_->setText(toQString(summary.starsLabel));
    starsLine_->setText(toQString(summary.starsLine));
    // An absent description is hidden as well as emptied: a box layout skips hidden widgets and
    // their spacing, so no gap is left. The habitable zone is treated the same way.
    description_->setText(summary.starDescription ? toQString(*summary.starDescription) : QString());
    description_->setVisible(summary.starDescription.has_value());
    orbit_->setText(QString::number(summary.mainWorldOrbit));
    zone_->setText(summary.habitableZone ? toQString(*summary.habitableZone) : QString());
    zone_->setVisible(summary.habitableZone.has_value());
    climate_->setText(toQString(summary.climate));
    type_->setText(toQString(summary.worldType));
    race_->setText(toQString(summary.race));
}

QStringList StarSystemView::shownTexts() const {
    return shownLabelTexts(this);
}

void StarSystemView::paintEvent(QPaintEvent*) {
    paintRoundedBackground(this, ThemeColor::parameterBackground);
}

}  // namespace orv
