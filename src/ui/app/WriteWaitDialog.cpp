/*
 * Shows a modal notice while documents are written and stays until its owner calls finish(). The
 * two ways a user could dismiss it, reject() and closeEvent(), both test finished_, which finish()
 * alone sets.
 */
#include "ui/app/WriteWaitDialog.h"

#include "core/app/UniverseOpening.h"
#include "ui/app/ElidedText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QProgressBar>
#include <QVBoxLayout>

namespace orv {

WriteWaitDialog::WriteWaitDialog(const std::vector<std::string>& names, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new ElidedText),
      bar_(new QProgressBar) {
    setObjectName(QStringLiteral("writeWaitDialog"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    label_->setText(savingText(names));
    label_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label_);
    // How long the write takes is not known: the bar shows that it goes on.
    bar_->setRange(0, 0);
    bar_->setTextVisible(false);
    layout->addWidget(bar_);
    setMinimumWidth(360);
    setMaximumWidth(520);
}

QString WriteWaitDialog::text() const {
    return label_->text();
}

void WriteWaitDialog::finish() {
    // Set before done(), so a reject() or close event that arrives while the dialog ends is let
    // through.
    finished_ = true;
    done(QDialog::Accepted);
}

void WriteWaitDialog::reject() {
    if (finished_)
        QDialog::reject();
}

// An ignored close event keeps the window open, for example when the window manager asks it to
// close.
void WriteWaitDialog::closeEvent(QCloseEvent* event) {
    if (finished_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

}  // namespace orv
