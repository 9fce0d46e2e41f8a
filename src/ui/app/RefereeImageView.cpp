/*
 * Loads one referee page picture when built, paints it centred, and keeps the window's size per
 * page. The first show queues applyWindowSize, which picks the starting size and then lets resize
 * events count. Each later resize restarts a timer, and when it runs out resizingStopped corrects
 * the proportions and stores the size. Sizes the view asks for itself are noted in expected_, so
 * they are not taken for the user's. Without a picture the window gets its title, but no size is
 * read or stored.
 */
#include "ui/app/RefereeImageView.h"

#include "core/util/Settings.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtText.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace orv {
namespace {

// How long the size must stay put before it counts as the end of a resize.
constexpr int kResizeSettleMs = 400;

}  // namespace

std::vector<std::filesystem::path> installedRefereePictureFolders(const std::filesystem::path& applicationData) {
    std::vector<std::filesystem::path> data;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
        data.emplace_back(folder.toStdString());
    return refereePictureFolders(applicationData, data, QCoreApplication::applicationDirPath().toStdString());
}

// The settings are held by reference and must outlive the view; the folders are needed only during
// construction.
RefereeImageView::RefereeImageView(std::optional<RefereeImageReference> reference, Settings& settings,
                                   std::vector<std::filesystem::path> folders, QWidget* parent)
    : QWidget(parent), reference_(std::move(reference)), settings_(settings), resizeSettled_(new QTimer(this)) {
    std::optional<RefereeImageMetrics> metrics;
    if (reference_) {
        if (const auto path = findRefereePicture(reference_->assetName, folders)) {
            QImageReader reader(QString::fromStdString(path->string()));
            // Must be set before read(): it applies the orientation stored in the file, so width
            // and height below are those of the picture as shown.
            reader.setAutoTransform(true);
            image_ = reader.read();
            if (!image_.isNull()) {
                // Pixels divided by this ratio give the logical size: 1200 pixels at ratio 2 count
                // as 600.
                const double ratio = image_.devicePixelRatio() > 0 ? image_.devicePixelRatio() : 1.0;
                metrics = RefereeImageMetrics{image_.width(), image_.height(), image_.width() / ratio,
                                              image_.height() / ratio};
            }
        }
    }
    // Runs with empty metrics too, so sizeHint has an ideal size to give when only the placeholder
    // is shown.
    ideal_ = refereeIdealSize(metrics);
    if (image_.isNull()) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ContentUnavailableView(toQString(kRefereeImageNotFound), "photo", QString(), this));
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resizeSettled_->setSingleShot(true);
    resizeSettled_->setInterval(kResizeSettleMs);
    connect(resizeSettled_, &QTimer::timeout, this, &RefereeImageView::resizingStopped);
}

QString RefereeImageView::title() const {
    return reference_ ? QString::fromStdString(reference_->title) : toQString(kRefereeUntitledWindow);
}

QSize RefereeImageView::sizeHint() const {
    return {static_cast<int>(std::lround(ideal_.width)), static_cast<int>(std::lround(ideal_.height))};
}

void RefereeImageView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 400 x 300 picture in a 1000 x 600 view scales to 800 x 600 and is drawn from x = (1000 -
    // 800) / 2 = 100, y = 0.
    const QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, image_);
}

void RefereeImageView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again after the window was hidden; the starting size is applied only after
    // the first.
    if (setUp_) return;
    setUp_ = true;
    // One turn of the event loop later, when the window exists and has its first size.
    QTimer::singleShot(0, this, &RefereeImageView::applyWindowSize);
}

void RefereeImageView::applyWindowSize() {
    QWidget* frame = window();
    if (!frame || !frame->isVisible()) return;
    frame->setWindowTitle(title());
    // The close event is delivered to the window, so eventFilter has to watch for it there.
    frame->installEventFilter(this);
    if (!hasPicture()) return;
    const auto stored = storedRefereeSize(settings_, reference_->assetName);
    const SizeF current{static_cast<double>(width()), static_cast<double>(height())};
    if (const auto wanted = refereeInitialContentSize(stored, current, ideal_))
        resizeContent(QSize(static_cast<int>(std::lround(wanted->width)), static_cast<int>(std::lround(wanted->height))));
    // Set last, so resize events up to here do not start the timer; one that arrives later is
    // recognised by expected_.
    ready_ = true;
}

void RefereeImageView::resizeContent(QSize content) {
    if (content == size()) return;
    // Noted before the resize, because the resize event may arrive inside that call.
    expected_ = content;
    // Keeps whatever the window has around this view: with a window of 820 x 660, a view of 800 x
    // 600 and a wanted 1000 x 750, the window becomes 1020 x 810.
    window()->resize(window()->size() - size() + content);
}

void RefereeImageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!ready_ || !hasPicture()) return;
    if (expected_ && event->size() == *expected_) {
        expected_.reset();
        return;
    }
    // Starting a running timer begins its interval again, so a drag with many resize events ends
    // in one timeout.
    resizeSettled_->start();
}

// Qt cannot hold a window to an aspect ratio while the user drags, so the height follows the
// width once the dragging has stopped; then the size is remembered.
void RefereeImageView::resizingStopped() {
    QWidget* frame = window();
    if (!frame || !hasPicture() || !(ideal_.width > 0)) return;
    const SizeF settled = refereeSettledContentSize({static_cast<double>(width()), static_cast<double>(height())},
                                                    ideal_, frame->isMaximized() || frame->isFullScreen());
    const QSize content(static_cast<int>(std::lround(settled.width)), static_cast<int>(std::lround(settled.height)));
    if (content != size()) resizeContent(content);
    // Stores the corrected size rather than size(), which may still be the old one if the window
    // system has not yet applied the resize.
    saveSize(content);
}

void RefereeImageView::saveSize(QSize content) {
    if (!reference_ || !hasPicture()) return;
    storeRefereeSize(settings_, reference_->assetName,
                     {static_cast<double>(content.width()), static_cast<double>(content.height())});
}

// A close within the settle time would come before the timeout, so the size is saved here as it
// stands, without correcting the proportions. The event is passed on, so the window still closes.
bool RefereeImageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Close && resizeSettled_->isActive()) {
        resizeSettled_->stop();
        saveSize(size());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orv
