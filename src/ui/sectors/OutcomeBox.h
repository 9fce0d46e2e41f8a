#pragma once
// The framed message under a sector tool's form: what an import or export did (green) or why it
// failed (red); hidden while there is none.

#include <QGroupBox>

#include <optional>
#include <string>

namespace orv {

class WrappingText;

class OutcomeBox : public QGroupBox {
    Q_OBJECT
public:
    enum class Kind { success, failure };

    explicit OutcomeBox(Kind kind, QWidget* parent = nullptr);

    void setMessage(const std::optional<std::string>& message);

private:
    WrappingText* text_;
};

}  // namespace orv
