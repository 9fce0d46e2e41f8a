#pragma once
// The content of the "ship-designer" window: the design form in a scrolling column beside the
// summary column (the saved ship's header with the save buttons, then the summary of the design
// as edited). With an id it opens that saved ship when it is first shown.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerDocument.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/util/Uuid.h"
#include "ui/ships/SaveShipSheet.h"

#include <QPointer>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;

namespace orv {

struct AppContext;
class DesignFormView;
class ShipDesignerHeader;
class ShipSummaryPanel;

class ShipDesignerView : public QWidget {
    Q_OBJECT
public:
    // `savedDesignId`: the saved design the window was opened for; none for a new design. Without
    // a ship-design store in `context` nothing opens and nothing saves.
    ShipDesignerView(AppContext& context, const Uuid* savedDesignId, QWidget* parent = nullptr);
    ~ShipDesignerView() override;

    ShipDesignerSession& session() { return session_; }
    ShipDesignForm& form() { return form_; }
    ShipDesignerDocument* document() const { return document_.get(); }
    DesignFormView* formView() const { return formView_; }
    QScrollArea* formColumn() const { return formColumn_; }
    QScrollArea* summaryColumn() const { return summaryColumn_; }
    ShipDesignerHeader* header() const { return header_; }
    QLabel* messageLabel() const { return message_; }
    ShipSummaryPanel* summaryPanel() const { return summary_; }
    // The save sheet while one is open.
    SaveShipSheet* saveSheet() const { return sheet_; }
    const std::optional<Uuid>& savedDesignId() const { return savedDesignId_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void presentSheet(bool preservesIdentity);
    void showDocument();
    void fitSummaryWidth();

    std::optional<Uuid> savedDesignId_;
    ShipDesignerSession session_;
    ShipDesignForm form_;
    std::unique_ptr<ShipDesignerDocument> document_;
    bool opened_ = false;
    QScrollArea* formColumn_;
    DesignFormView* formView_;
    QScrollArea* summaryColumn_;
    ShipDesignerHeader* header_;
    QLabel* message_;
    ShipSummaryPanel* summary_;
    QPointer<SaveShipSheet> sheet_;
};

}  // namespace orv
