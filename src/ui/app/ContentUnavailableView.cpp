/*
 * Lays out a symbol, a title and a description as one centred column. The labels themselves hold
 * the two texts, so the getters read them back from there, while the symbol's name is kept apart
 * because its label has only a pixmap.
 */
#include "ui/app/ContentUnavailableView.h"

#include "ui/app/Icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orv {

ContentUnavailableView::ContentUnavailableView(const QString& title, std::string_view symbol,
                                               const QString& description, QWidget* parent)
    : QWidget(parent),
      symbol_(QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()))),
      title_(new QLabel(title, this)),
      description_(new QLabel(description, this)) {
    setObjectName(QStringLiteral("contentUnavailable"));
    auto* layout = new QVBoxLayout(this);
    // This stretch and the equal one at the end share the spare height, which keeps the block in
    // the vertical middle.
    layout->addStretch(1);
    auto* image = new QLabel(this);
    image->setAlignment(Qt::AlignCenter);
    const QIcon icon = Icons::icon(symbol, palette().color(QPalette::PlaceholderText));
    // A symbol without an icon leaves an empty label, and the texts still show.
    if (!icon.isNull()) image->setPixmap(icon.pixmap(48, 48));
    layout->addWidget(image);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    // Scales with the user's font: 10 points become 14.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title_->setFont(titleFont);
    title_->setAlignment(Qt::AlignCenter);
    // QLabel otherwise guesses the format, and a title containing tags would be rendered as rich
    // text.
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    layout->addWidget(title_);
    description_->setAlignment(Qt::AlignCenter);
    description_->setWordWrap(true);
    description_->setTextFormat(Qt::PlainText);  // messages may quote what came from outside
    description_->setForegroundRole(QPalette::PlaceholderText);
    // A hidden label takes no room in the layout, so an empty description does not push the title
    // off centre.
    description_->setVisible(!description.isEmpty());
    layout->addWidget(description_);
    layout->addStretch(1);
}

ContentUnavailableView* ContentUnavailableView::toolNotAvailable(const QString& title, QWidget* parent) {
    return new ContentUnavailableView(title, "hammer", tr("This tool is not available yet."), parent);
}

QString ContentUnavailableView::title() const { return title_->text(); }
void ContentUnavailableView::setTitle(const QString& title) { title_->setText(title); }
QString ContentUnavailableView::description() const { return description_->text(); }
void ContentUnavailableView::setDescription(const QString& description) {
    description_->setText(description);
    // Decided again on each change, so a description set later brings back a line that began
    // hidden.
    description_->setVisible(!description.isEmpty());
}

}  // namespace orv
