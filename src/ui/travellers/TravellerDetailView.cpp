/*
 * Shows one Traveller read through a binding, with its portrait, identity column, buttons and stat
 * block. refresh reads the record again, builds a new identity column in place of the old one,
 * loads the portrait if its name changed and refreshes the stat block. A portrait is decoded
 * through the context's task runner where there is one, otherwise on the spot, and both ways end
 * in showPortrait. The exports and the portrait window read the binding at the moment they are
 * asked for, so they work from the values of that moment.
 */
#include "ui/travellers/TravellerDetailView.h"

#include "core/app/WindowCatalog.h"
#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerImageReference.h"
#include "core/travellers/editing/TravellerExports.h"
#include "core/util/Log.h"
#include "ui/app/AppContext.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/travellers/TravellerIdentity.h"
#include "ui/travellers/TravellerPDFPage.h"
#include "ui/travellers/TravellerStatBlock.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The decode box below comes to 576 by 576. A picture three times as wide as tall fits it at 576
// by 192, and 192 is the 2 x 96 that setImage scales its square to.
constexpr int kPortraitSide = 96;
// Decoded large enough to fill the square from a picture up to three times as wide as tall.
const QSize kPortraitDecodeSize(3 * 2 * kPortraitSide, 3 * 2 * kPortraitSide);

// The portrait as a flat button: the picture filling a rounded square, and the focus ring.
class PortraitButton : public QAbstractButton {
public:
    explicit PortraitButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(kPortraitSide, kPortraitSide);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setToolTip(tr("Open the Portrait"));
        setAccessibleName(tr("Portrait"));
    }
    void setImage(const QImage& image) {
        // Scaled once here to twice the side, so painting has enough pixels for a screen of double
        // density and does not start from the large decoded picture each time.
        image_ = squareCut(image).scaled(2 * kPortraitSide, 2 * kPortraitSide, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 8, 8);
        p.setClipPath(clip);
        p.drawImage(QRectF(rect()), image_);
        // The rounded clip would cut the corners off the focus ring.
        p.setClipping(false);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect();
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    QImage image_;
};

}  // namespace

TravellerDetailView::TravellerDetailView(AppContext& context, TravellerBinding binding, std::function<void()> onEdit,
                                         QWidget* parent)
    : QWidget(parent),
      context_(context),
      binding_(std::move(binding)),
      onEdit_(std::move(onEdit)),
      portraits_(TravellerPortraits::in(context.paths)),
      fonts_(SheetFonts::screen()) {
    setObjectName(QStringLiteral("travellerDetail"));
    Theme::fillBackground(this, ThemeColor::sidebarBackground);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(14);
    column->setContentsMargins(16, 16, 16, 16);

    header_ = new QHBoxLayout;
    header_->setSpacing(16);
    portrait_ = new PortraitButton(this);
    // Stays hidden until showPortrait gets a picture, so an empty square never shows while one is
    // loading.
    portrait_->hide();
    connect(portrait_, &QAbstractButton::clicked, this, &TravellerDetailView::openPortraitWindow);
    header_->addWidget(portrait_, 0, Qt::AlignTop);  // the identity column follows it, taking the room
    exportPdf_ = new QPushButton(tr("Export to PDF\u2026"), this);
    exportPdf_->setObjectName(QStringLiteral("exportPdf"));
    connect(exportPdf_, &QPushButton::clicked, this, &TravellerDetailView::exportPdf);
    exportTraveller_ = new QPushButton(tr("Export Traveller\u2026"), this);
    exportTraveller_->setObjectName(QStringLiteral("exportTraveller"));
    connect(exportTraveller_, &QPushButton::clicked, this, &TravellerDetailView::exportTraveller);
    edit_ = new QPushButton(tr("Edit"), this);
    edit_->setObjectName(QStringLiteral("edit"));
    connect(edit_, &QPushButton::clicked, this, [this] {
        if (onEdit_)
            onEdit_();
    });
    // The buttons stand in a row, and one under another where the pane is narrow.
    auto* buttons = new QWidget(this);
    auto* flow = new FlowLayout(buttons, 6, 4);
    for (QPushButton* button : {exportPdf_, exportTraveller_, edit_})
        flow->addWidget(button);
    buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // As wide as the widest button, so the flow can shrink to one button per row without cutting
    // any text.
    buttons->setMinimumWidth(std::max({exportPdf_->sizeHint().width(), exportTraveller_->sizeHint().width(),
                                       edit_->sizeHint().width()}));
    header_->addWidget(buttons, 0, Qt::AlignTop);
    column->addLayout(header_);

    statBlock_ = new TravellerStatBlock(binding_, true, fonts_, this);
    column->addWidget(statBlock_);
    column->addStretch(1);
    // Comes last because it fills the header and refreshes statBlock_, which must both exist by
    // now.
    refresh();
}

TravellerDetailView::~TravellerDetailView() = default;

QAbstractButton* TravellerDetailView::portraitButton() const {
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false while
    // the window has not been shown yet.
    return portrait_->isHidden() ? nullptr : portrait_;
}

void TravellerDetailView::refresh() {
    const Traveller t = binding_.read();
    QFont nameFont = fonts_.title2;
    QWidget* identity = travellerIdentityColumn(t, nameFont, fonts_.body, fonts_, this);
    identity->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (identity_) {
        header_->replaceWidget(identity_, identity);
        delete identity_;
    } else {
        // Index 1 is between the portrait, which keeps its place in the layout even while hidden,
        // and the buttons. Stretch 1 gives the column the spare width.
        header_->insertWidget(1, identity, 1);
    }
    identity_ = identity;
    // An unchanged name keeps the picture already shown, so stepping a characteristic does not
    // decode it again. An empty name goes through each time and has no picture to keep.
    if (t.pictureName != portraitName_ || portraitName_.empty())
        loadPortrait(t.pictureName);
    statBlock_->refresh();
}

void TravellerDetailView::loadPortrait(const std::string& name) {
    portraitName_ = name;
    // Drops the load for the former name, which could otherwise finish later and replace the new
    // portrait.
    portraitTask_.cancel();
    const auto path = portraits_.url(name);
    if (!path || !context_.images) {
        showPortrait(QImage());
        return;
    }
    // The work takes the loader pointer and its own copy of the path rather than the view; the
    // widget is touched only in the second function, which receives the image.
    ImageLoader* images = context_.images;
    if (!context_.tasks) {
        showPortrait(images->load(*path, kPortraitDecodeSize).image);
        return;
    }
    portraitTask_ = context_.tasks->run(
        [images, file = *path](const CancelToken&) { return images->load(file, kPortraitDecodeSize).image; },
        [this](QImage image) { showPortrait(image); });
}

void TravellerDetailView::showPortrait(const QImage& image) {
    static_cast<PortraitButton*>(portrait_)->setImage(image);
    portrait_->setVisible(!image.isNull());  // nothing stands in for a picture that does not show
}

void TravellerDetailView::exportPdf() {
    const Traveller t = binding_.read();
    Log& log = context_.log ? *context_.log : standardOutputLog();
    // The writer refers to the local t, so it can be used only until this method returns.
    exportTravellerPdf(t, *context_.dialogs, log, [&](const std::filesystem::path& file) {
        return writeTravellerPdf(t, context_.images, portraits_, file);
    });
}

void TravellerDetailView::exportTraveller() {
    Log& log = context_.log ? *context_.log : standardOutputLog();
    exportTravellerFile(binding_.read(), portraits_, *context_.dialogs, log);
}

void TravellerDetailView::openPortraitWindow() {
    if (!context_.windows)
        return;
    const Traveller t = binding_.read();
    context_.windows->open(windows::travellerImage, TravellerImageReference{t.id, t.pictureName});
}

}  // namespace orv
