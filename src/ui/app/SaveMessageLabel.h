#pragma once
// The line under an editor's save button that tells why the last save could not be written;
// hidden while there is nothing to say. It wraps inside long words too, so a file path in the
// store's sentence is never cut off.

#include "ui/app/WrappingText.h"

namespace orv {

class SaveMessageLabel : public WrappingText {
    Q_OBJECT
public:
    explicit SaveMessageLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
};

}  // namespace orv
