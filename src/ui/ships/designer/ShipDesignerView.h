#pragma once
// The content of the "ship-designer" window: the design session and its form, shown in a
// scrolling column.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/util/Uuid.h"

#include <optional>

class QScrollArea;

namespace orv {

struct AppContext;
class DesignFormView;

class ShipDesignerView : public QWidget {
    Q_OBJECT
public:
    // `savedDesignId`: the saved design the window was opened for; none for a new design. The
    // context will give the ship-design store to opening and saving, which are not built yet.
    ShipDesignerView(AppContext& context, const Uuid* savedDesignId, QWidget* parent = nullptr);

    ShipDesignerSession& session() { return session_; }
    ShipDesignForm& form() { return form_; }
    DesignFormView* formView() const { return formView_; }
    QScrollArea* formColumn() const { return formColumn_; }
    const std::optional<Uuid>& savedDesignId() const { return savedDesignId_; }

private:
    std::optional<Uuid> savedDesignId_;
    ShipDesignerSession session_;
    ShipDesignForm form_;
    QScrollArea* formColumn_;
    DesignFormView* formView_;
};

}  // namespace orv
