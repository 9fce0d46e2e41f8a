/*
 * Builds the About window's content in one constructor, row by row from top to bottom, and draws
 * and turns the logo above it. The icon reports the pointer through hoverChanged; AboutView
 * answers with setSpeed(), which restarts the animation. Each animation step stores the angle in
 * `rotation_` and asks for a repaint, and paintEvent() turns the painter by that angle before
 * calling paintOrvandelLogo(). The animation runs while the icon is visible: showing starts it and
 * hiding stops it.
 */
#include "ui/app/AboutView.h"

#include "core/app/AboutInformation.h"
#include "core/app/AppInformation.h"
#include "core/app/LinkPolicy.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"

#include <QDate>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>
#include <numbers>

namespace orv {
namespace {

QLabel* wrappingLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // Left to itself, QLabel guesses the format and would render a text that looks like HTML as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* linkLabel(const AboutLink& link, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // Both values go into one arg() call, so a "%2" inside the address, as in "%20", is not taken
    // for the second place marker. Escaping keeps quotes and "&" from breaking the markup.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(toQString(link.url).toHtmlEscaped(), toQString(link.title).toHtmlEscaped()));
    label->setAlignment(Qt::AlignHCenter);
    // With this on, QLabel would open links itself and not emit linkActivated, and the address
    // check below would be bypassed.
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& url) {
        const QByteArray utf8 = url.toUtf8();
        // `utf8` has to be a named variable, since the view points into its bytes. An address that
        // fails the test does nothing when clicked.
        if (isWebAddress(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
            QDesktopServices::openUrl(QUrl(url));
    });
    label->setObjectName(QStringLiteral("aboutLink"));
    return label;
}

QWidget* group(QWidget* parent, int spacing, std::initializer_list<QWidget*> items) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : items) {
        // The labels handed in are created without a parent; from here on `box` owns them and
        // deletes them with itself.
        item->setParent(box);
        layout->addWidget(item, 0, Qt::AlignHCenter);
    }
    return box;
}

}  // namespace

void paintOrvandelLogo(QPainter& painter, double side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = side / 2;
    // With the origin in the centre, the shapes below are given as fractions of the radius. For a
    // side of 100, `r` is 50 and the star at (-0.62, -0.35) lies at (-31, -17.5) with a radius of
    // 1.5; negative y is up.
    painter.translate(r, r);

    // Night sky disc with a few stars.
    QRadialGradient sky(QPointF(0, 0), r);
    sky.setColorAt(0, QColor(0x1d, 0x2b, 0x53));
    sky.setColorAt(1, QColor(0x0b, 0x10, 0x24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawEllipse(QPointF(0, 0), r * 0.98, r * 0.98);
    painter.setBrush(QColor(0xf5, 0xf1, 0xd8));
    const QPointF stars[] = {{-0.62, -0.35}, {0.55, -0.58}, {0.7, 0.3}, {-0.4, 0.66}, {0.12, -0.78}, {-0.78, 0.12}};
    for (const auto& s : stars) painter.drawEllipse(QPointF(s.x() * r, s.y() * r), r * 0.03, r * 0.03);

    // Ring behind the world.
    painter.save();
    // A negative angle turns counter-clockwise on screen, so the ring's right end is raised. The
    // save and restore around it keep the tilt off the world.
    painter.rotate(-24);
    QPen ring(QColor(0xe0, 0xb0, 0x5a), r * 0.07);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    QPainterPath back;
    back.arcMoveTo(QRectF(-r * 0.85, -r * 0.26, r * 1.7, r * 0.52), 0);
    // Qt measures arc angles counter-clockwise from three o'clock, so 0 to 180 is the upper half.
    // It is drawn before the world, which then covers its middle: the ring's half-height is 0.26
    // r, the world's radius 0.45 r.
    back.arcTo(QRectF(-r * 0.85, -r * 0.26, r * 1.7, r * 0.52), 0, 180);
    painter.drawPath(back);
    painter.restore();

    // The world, lit from the upper left.
    QRadialGradient world(QPointF(-r * 0.18, -r * 0.2), r * 0.6);
    world.setColorAt(0, QColor(0x6f, 0xc3, 0xb2));
    world.setColorAt(1, QColor(0x1f, 0x5f, 0x7a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(world);
    painter.drawEllipse(QPointF(0, 0), r * 0.45, r * 0.45);
    painter.setBrush(QColor(0x2e, 0x7d, 0x4f, 200));
    painter.drawEllipse(QPointF(-r * 0.12, -r * 0.08), r * 0.16, r * 0.1);
    painter.drawEllipse(QPointF(r * 0.16, r * 0.16), r * 0.1, r * 0.07);

    // Ring in front of the world.
    painter.save();
    painter.rotate(-24);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    QPainterPath front;
    front.arcMoveTo(QRectF(-r * 0.85, -r * 0.26, r * 1.7, r * 0.52), 180);
    // The lower half, from 180 on to 360, in the same rectangle and with the same tilt as the back
    // half, so that the ends of the two meet.
    front.arcTo(QRectF(-r * 0.85, -r * 0.26, r * 1.7, r * 0.52), 180, 180);
    painter.drawPath(front);
    painter.restore();

    // Hex rim, for the map.
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        // Corners lie 60° apart, starting at the right: corner 0 is at (0.97 r, 0) and corner 1 at
        // about (0.485 r, 0.84 r).
        const double a = std::numbers::pi / 3 * i;
        hex << QPointF(std::cos(a) * r * 0.97, std::sin(a) * r * 0.97);
    }
    painter.setPen(QPen(QColor(0xe0, 0xb0, 0x5a), r * 0.04));
    painter.drawPolygon(hex);
    painter.restore();
}

RotatingIcon::RotatingIcon(double speed, QWidget* parent)
    : QWidget(parent), speed_(speed), animation_(new QVariantAnimation(this)) {
    setFixedSize(100, 100);
    setAttribute(Qt::WA_Hover);
    animation_->setStartValue(0.0);
    animation_->setEndValue(360.0);
    animation_->setEasingCurve(QEasingCurve::Linear);
    // A loop count of -1 repeats until stop() is called. Nothing starts here; the first show event
    // does that.
    animation_->setLoopCount(-1);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        rotation_ = value.toDouble();
        update();
    });
    animation_->setDuration(static_cast<int>(speed_ * 1000));
}

void RotatingIcon::setSpeed(double seconds) {
    speed_ = seconds;
    restart();
}

void RotatingIcon::restart() {
    animation_->stop();
    rotation_ = 0;
    // Seconds become milliseconds, 8.0 giving 8000. The lower bound of 1 keeps the duration
    // positive for a speed of zero, below zero or under a millisecond.
    animation_->setDuration(std::max(1, static_cast<int>(speed_ * 1000)));
    // A hidden icon takes over the new duration without running; showEvent() comes back here once
    // it is visible.
    if (isVisible()) animation_->start();
    update();
}

void RotatingIcon::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event that arrives while the logo is already turning must not throw it back to 0°.
    if (animation_->state() != QAbstractAnimation::Running) restart();
}

void RotatingIcon::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    animation_->stop();
}

void RotatingIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = std::min(width(), height());
    // Moves the origin to the widget's centre, turns, then moves back by half a side, so the logo
    // spins about its own middle and not about a corner.
    painter.translate((width() - side) / 2 + side / 2, (height() - side) / 2 + side / 2);
    painter.rotate(rotation_);  // clockwise on screen as the angle grows
    painter.translate(-side / 2, -side / 2);
    paintOrvandelLogo(painter, side);
}

void RotatingIcon::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    Q_EMIT hoverChanged(true);
}

void RotatingIcon::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Q_EMIT hoverChanged(false);
}

AboutView::AboutView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(650, 650);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    const int side = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    layout->setContentsMargins(side, side, side, side);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    const AboutAddresses addresses = buildAboutAddresses();
    const AboutTexts texts = aboutTexts(QDate::currentDate().year(), addresses, AppInformation::makerName());

    logo_ = new RotatingIcon(8.0, this);
    connect(logo_, &RotatingIcon::hoverChanged, this, [this](bool hovering) {
        // setSpeed() puts the angle back to 0°, so a repeated signal with the same state would
        // make the logo jump for nothing.
        if (hovering == isHovering_) return;
        isHovering_ = hovering;
        // One turn takes one second under the pointer and eight seconds otherwise.
        logo_->setSpeed(hovering ? 1.0 : 8.0);
    });
    layout->addWidget(logo_, 0, Qt::AlignHCenter);

    auto* name = new QLabel(toQString(texts.name), this);
    name->setFont(Theme::titleFont(28));
    layout->addWidget(name, 0, Qt::AlignHCenter);

    auto* caption = new QLabel(tr("Version"));
    QFont captionFont = caption->font();
    // Sizes are relative to the default font: at 10 points the caption gets 8.5 and the version
    // 12.5.
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.85);
    caption->setFont(captionFont);
    version_ = new QLabel(toQString(AppInformation::versionText()));
    version_->setObjectName(QStringLiteral("versionText"));
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont versionFont = version_->font();
    versionFont.setPointSizeF(versionFont.pointSizeF() * 1.25);
    versionFont.setBold(true);
    version_->setFont(versionFont);
    layout->addWidget(group(this, 1, {caption, version_}), 0, Qt::AlignHCenter);

    auto* maker = new MarkdownLabel(toQString(texts.makerLine));
    maker->setAlignment(Qt::AlignHCenter);
    maker->setObjectName(QStringLiteral("makerLine"));
    auto* rights = new QLabel(toQString(texts.rightsLine));
    rights->setTextFormat(Qt::PlainText);
    layout->addWidget(group(this, 2, {maker, rights}), 0, Qt::AlignHCenter);

    for (const auto& link : aboutMakerLinks(addresses)) layout->addWidget(linkLabel(link, this), 0, Qt::AlignHCenter);

    layout->addWidget(wrappingLabel(toQString(texts.licenceNotice), this));
    layout->addWidget(wrappingLabel(toQString(texts.publisherNotice), this));
    // Without a credit no label is added at all, because even an empty one would take up a row and
    // its spacing.
    if (!texts.refereeCredit.empty()) {
        auto* credit = new MarkdownLabel(toQString(texts.refereeCredit), this);
        credit->setAlignment(Qt::AlignHCenter);
        layout->addWidget(credit);
    }
    for (const auto& link : aboutCommunityLinks(addresses))
        layout->addWidget(linkLabel(link, this), 0, Qt::AlignHCenter);
    layout->addWidget(wrappingLabel(toQString(texts.picturesNotice), this));
}

QString AboutView::versionText() const { return version_->text(); }

}  // namespace orv
