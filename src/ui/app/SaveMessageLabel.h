#pragma once
// The line under an editor's save button that tells why the last save could not be written;
// hidden while there is nothing to say.

#include <QLabel>

namespace orv {

class SaveMessageLabel : public QLabel {
    Q_OBJECT
public:
    explicit SaveMessageLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
};

}  // namespace orv
