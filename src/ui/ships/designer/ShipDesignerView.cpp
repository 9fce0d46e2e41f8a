#include "ui/ships/designer/ShipDesignerView.h"

#include "core/ships/designer/DefaultShipDesign.h"
#include "ui/ships/designer/DesignFormView.h"

#include <QHBoxLayout>
#include <QScrollArea>

namespace orv {

ShipDesignerView::ShipDesignerView(AppContext& /*context*/, const Uuid* savedDesignId, QWidget* parent)
    : QWidget(parent),
      savedDesignId_(savedDesignId ? std::optional<Uuid>(*savedDesignId) : std::nullopt),
      session_(defaultShipDesign()),
      form_(session_),
      formColumn_(new QScrollArea(this)),
      formView_(new DesignFormView(form_)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    formColumn_->setWidget(formView_);
    formColumn_->setWidgetResizable(true);
    formColumn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    formColumn_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    formColumn_->setMinimumSize(480, 420);
    formColumn_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(formColumn_, 1);
}

}  // namespace orv
