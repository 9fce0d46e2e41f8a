#pragma once
// The picture of a package card: the package's symbol in a circle, filled with the
// "smallTitle" colour while the package is the chosen one. The picture is the card's only
// control; clicking it again keeps the choice (the screen decides what is checked).

#include <QAbstractButton>

#include <string_view>

namespace orv {

class PackagePictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PackagePictureButton(std::string_view symbol, const QString& name, int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {size_, size_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click chooses; it never clears the choice.
    void nextCheckState() override {}

private:
    QString glyph_;
    int size_;
};

}  // namespace orv
