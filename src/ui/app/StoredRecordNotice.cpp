/*
 * Builds a one-row frame of icon, wrapping text and button, which tell() fills and shows or hides.
 * The button is only created here; whoever uses the notice connects to it through reloadButton().
 */
#include "ui/app/StoredRecordNotice.h"

#include "ui/app/Icons.h"
#include "ui/app/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace orv {

StoredRecordNotice::StoredRecordNotice(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("changedElsewhere"));
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(Icons::icon("exclamationmark.triangle", QColor(230, 126, 0)).pixmap(16, 16));
    row->addWidget(icon);
    text_ = new QLabel;
    text_->setWordWrap(true);
    row->addWidget(text_, 1);
    reload_ = new QPushButton(tr("Reload"));
    row->addWidget(reload_);
    // Nothing has been told yet, so the frame starts hidden, the same state tell() gives for an
    // empty notice.
    hide();
}

void StoredRecordNotice::tell(const std::string& notice, bool offerReload) {
    text_->setText(toQString(notice));
    reload_->setVisible(offerReload);
    setVisible(!notice.empty());
}

}  // namespace orv
