#pragma once
// The designer form as a view over the session: the rows of every step, built from the design
// after each change, and the user's inputs on them. Each input is one edit of the session,
// refused (false, nothing written) when its row is missing, hidden, disabled or takes no such
// input, or when the option chosen is disabled. A widget forwards what the user did here and
// shows the rows; it computes nothing.

#include "core/ships/designer/DesignFormSteps.h"
#include "core/ships/designer/DesignRow.h"
#include "core/util/Signal.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class ShipDesignerSession;

class ShipDesignForm {
public:
    // The rows of `steps` (the whole form unless a test says otherwise).
    explicit ShipDesignForm(ShipDesignerSession& session,
                            std::span<const DesignFormStep> steps = designFormSteps());
    ShipDesignForm(const ShipDesignForm&) = delete;
    ShipDesignForm& operator=(const ShipDesignForm&) = delete;

    const std::vector<DesignRow>& rows() const { return rows_; }
    const DesignRow* find(std::string_view key) const;

    // Each returns true when the design changed.
    // A typed number (integer) or a step's new value (integer, stepper), stored as it is.
    bool enterInteger(std::string_view key, std::int64_t value);
    bool setChecked(std::string_view key, bool checked);
    bool choose(std::string_view key, std::size_t option);
    bool enterText(std::string_view key, std::string text);
    // A typed decimal; refused when it is not finite, so the design can always be written.
    bool enterDecimal(std::string_view key, double value);
    bool press(std::string_view key);

    // After the rows were built again (every change of the session's design).
    Signal<> changed;

private:
    void rebuild();
    // The row, when it is shown (and every group holding it is), enabled, and takes the input.
    const DesignRow* live(std::string_view key) const;

    ShipDesignerSession& session_;
    std::span<const DesignFormStep> steps_;
    std::vector<DesignRow> rows_;
    ScopedConnection connection_;
};

}  // namespace orv
