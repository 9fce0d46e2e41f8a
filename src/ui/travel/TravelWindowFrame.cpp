/*
 * Stacks a not-found page and a scrolling column in one window and switches between them. The
 * constructor builds the column's header; a derived window then adds its sections to column() and
 * calls finishContent, which closes the column and hands it to the scroll area. showHeader fills
 * the header and brings the column up, and showNotFound swaps it out. follow ties the derived
 * window's callbacks to the universe and the campaigns.
 */
#include "ui/travel/TravelWindowFrame.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ElidedText.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travel/TravelTimeSound.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orv {

// Members are initialised in the order they are declared, and column_, name_ and subtitle_ are
// built on content_, so content_ must stay declared before them.
TravelWindowFrame::TravelWindowFrame(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns,
                                     int minimumHeight, QWidget* parent)
    : QWidget(parent),
      confirmationSound(playTravelTimeSound),
      universe_(std::move(universe)),
      campaigns_(campaigns),
      stack_(new QStackedLayout(this)),
      notFound_(new ContentUnavailableView(tr("System Not Found"), "questionmark.circle", QString(), this)),
      scroll_(new QScrollArea(this)),
      content_(new QWidget),
      column_(new QVBoxLayout(content_)),
      name_(new ElidedText(content_)),  // a long name elides, whole in its tool tip
      subtitle_(new QLabel(content_)) {
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setMinimumSize(520, minimumHeight);
    // The first widget added to a stacked layout becomes the current one, so the window shows
    // "System Not Found" until showHeader is called.
    stack_->addWidget(notFound_);
    stack_->addWidget(scroll_);

    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(16);
    column_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    name_->setObjectName(QStringLiteral("systemName"));
    name_->setFont(textStyle::title(1.3));
    subtitle_->setObjectName(QStringLiteral("subtitle"));
    // Keeps a subtitle with markup characters in it from being read as rich text.
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setFont(textStyle::mono(textStyle::caption()));
    textStyle::makeSecondary(subtitle_);
    header->addWidget(name_);
    header->addWidget(subtitle_);
    column_->addLayout(header);
}

TravelWindowFrame::~TravelWindowFrame() = default;

void TravelWindowFrame::finishContent(const QString& help) {
    column_->addWidget(divider(content_));
    auto* text = new WrappingText(content_);
    text->setText(help);
    QFont small = textStyle::caption();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    text->setFont(small);
    text->setColor(textStyle::secondary(palette().color(QPalette::WindowText)));
    column_->addWidget(text);
    column_->addStretch(1);
    // content_ has no parent until the scroll area takes it over here, so a window must finish its
    // content for the column to be shown and deleted with it.
    scroll_->setWidget(content_);
}

void TravelWindowFrame::follow(std::function<void(const UniverseChange&)> universeChanged,
                               std::function<void()> campaignsChanged) {
    connectSignal(this, universe_->changed, std::move(universeChanged));
    // The subtitle and the cells follow the selected campaign and its date.
    connectSignal(this, campaigns_.changed, [changed = std::move(campaignsChanged)](const CampaignChange& change) {
        // Edits that touch neither the date nor the code stop here, unless the change is a
        // selection or a load.
        if (change.selection || change.loaded || change.touchesField(CampaignField::date) ||
            change.touchesField(CampaignField::code))
            changed();
    });
}

bool TravelWindowFrame::showsSystem() const {
    // Asks the stack itself instead of keeping a flag, so the answer always matches the page
    // shown.
    return stack_->currentWidget() == scroll_;
}

QString TravelWindowFrame::systemName() const {
    return name_->text();
}

QString TravelWindowFrame::subtitle() const {
    return subtitle_->text();
}

void TravelWindowFrame::showNotFound() {
    stack_->setCurrentWidget(notFound_);
}

void TravelWindowFrame::showHeader(const std::string& name, const std::string& subtitle) {
    name_->setText(name);
    showSubtitle(subtitle);
    stack_->setCurrentWidget(scroll_);
}

void TravelWindowFrame::showSubtitle(const std::string& subtitle) {
    subtitle_->setText(toQString(subtitle));
}

void TravelWindowFrame::confirmIf(bool added) {
    // An empty confirmationSound means silence; calling an empty std::function would throw.
    if (added && confirmationSound)
        confirmationSound();
}

QFrame* TravelWindowFrame::divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace orv
