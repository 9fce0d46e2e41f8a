#pragma once
// The detail area while a universe file is being read: its name and a busy progress bar.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <string_view>

class QProgressBar;

namespace orv {

class ElidedText;

class OpeningScreen : public QWidget {
    Q_OBJECT
public:
    explicit OpeningScreen(std::string_view universeName, QWidget* parent = nullptr);

    QString text() const;
    QProgressBar* progressBar() const { return bar_; }

private:
    ElidedText* label_;
    QProgressBar* bar_;
};

}  // namespace orv
