#pragma once
// The content of a "referee-image" window: one referee page scaled to fit with its proportions
// kept, or the "Image Not Found" placeholder. Remembers the window's size per page.

#include "core/app/RefereeScreen.h"

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <vector>

class QTimer;

namespace orv {

class Settings;

class RefereeImageView : public QWidget {
    Q_OBJECT
public:
    // `folders` are searched for the page picture (see refereePictureFolders).
    RefereeImageView(std::optional<RefereeImageReference> reference, Settings& settings,
                     std::vector<std::filesystem::path> folders, QWidget* parent = nullptr);

    bool hasPicture() const { return !image_.isNull(); }
    SizeF idealSize() const { return ideal_; }
    QString title() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWindowSize();
    void resizingStopped();
    void saveSize(QSize content);

    std::optional<RefereeImageReference> reference_;
    Settings& settings_;
    QImage image_;
    SizeF ideal_;
    QTimer* resizeSettled_;
    bool setUp_ = false;
    bool ready_ = false;             // the window's size has been set up
    std::optional<QSize> expected_;  // a content size we asked for ourselves, not the user
    void resizeContent(QSize content);
};

// The folders the application searches for referee pictures.
std::vector<std::filesystem::path> installedRefereePictureFolders(const std::filesystem::path& applicationData);

}  // namespace orv
