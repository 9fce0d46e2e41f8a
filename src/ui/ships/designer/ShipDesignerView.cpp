/*
 * Puts a design form beside a summary column, both fed by one editing session. A change in the
 * session redraws the summary, while a change in the document goes through showDocument to the
 * header, the message and the column width. The header's signals come back here and either save at
 * once or open a sheet, whose record is handed to the document. With no document the view still
 * edits, but the save buttons stay disabled.
 */
#include "ui/ships/designer/ShipDesignerView.h"

#include "core/ships/designer/DefaultShipDesign.h"
#include "ui/app/AppContext.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/ships/SaveShipSheet.h"
#include "ui/ships/ShipSummaryPanel.h"
#include "ui/ships/designer/DesignFormView.h"
#include "ui/ships/designer/ShipDesignerHeader.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The bounds for the clamp in fitSummaryWidth, so the minimum must not exceed the maximum.
constexpr int kSummaryMinimumWidth = 300;
constexpr int kSummaryMaximumWidth = 380;
constexpr double kSheetFieldWidth = 300;

QScrollArea* scrollColumn(QWidget* parent) {
    auto* column = new QScrollArea(parent);
    // The content is resized with the viewport, which lets word-wrapped texts follow the column's
    // width.
    column->setWidgetResizable(true);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->setFrameShape(QFrame::NoFrame);
    return column;
}

}  // namespace

// The form and the document both take the session, so the session must stay declared before them
// in the class. The id is copied, so the caller's pointer is needed only during this call.
ShipDesignerView::ShipDesignerView(AppContext& context, const Uuid* savedDesignId, QWidget* parent)
    : QWidget(parent),
      savedDesignId_(savedDesignId ? std::optional<Uuid>(*savedDesignId) : std::nullopt),
      session_(defaultShipDesign()),
      form_(session_),
      document_(context.shipDesigns ? std::make_unique<ShipDesignerDocument>(session_, *context.shipDesigns) : nullptr),
      formColumn_(scrollColumn(this)),
      formView_(new DesignFormView(form_)),
      summaryColumn_(scrollColumn(this)),
      header_(new ShipDesignerHeader),
      message_(new QLabel),
      summary_(new ShipSummaryPanel) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    formColumn_->setWidget(formView_);
    formColumn_->setMinimumSize(480, 420);
    layout->addWidget(formColumn_, 1);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    // The summary column: its own tint, behind the scroll bar too.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(14);
    message_->setWordWrap(true);
    // Plain text keeps any markup characters in a message from being interpreted.
    message_->setTextFormat(Qt::PlainText);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        QPalette palette = message_->palette();
        palette.setColor(QPalette::WindowText, Theme::color(ThemeColor::warning));
        message_->setPalette(palette);
    }
    message_->hide();
    column->addWidget(message_);
    column->addWidget(header_);
    column->addWidget(summary_);
    column->addStretch(1);
    summaryColumn_->setWidget(content);
    // eventFilter compares against the scroll area's widget, so it recognises this content only
    // once setWidget has run.
    content->installEventFilter(this);
    summaryColumn_->setMinimumWidth(kSummaryMinimumWidth);
    summaryColumn_->setMaximumWidth(kSummaryMaximumWidth);
    summaryColumn_->setMinimumHeight(420);
    QColor tint = Theme::color(ThemeColor::parameterBackground);
    // Keeps a quarter of the theme colour's own alpha: an opaque colour ends at 0.25.
    tint.setAlphaF(0.25f * static_cast<float>(tint.alphaF()));
    summaryColumn_->setAutoFillBackground(true);
    // QScrollArea::setWidget turns the content's background fill on, so this has to come after it.
    // With content and viewport unfilled, the scroll area's own colour shows through both.
    content->setAutoFillBackground(false);
    summaryColumn_->viewport()->setAutoFillBackground(false);
    {
        QPalette palette = summaryColumn_->palette();
        QColor base = palette.color(QPalette::Window);
        // Mixes the tint into the window colour by hand to get an opaque result. With an alpha of
        // 0.25, a base channel of 1.0 and a tint channel of 0.6 give 0.75 + 0.15 = 0.9.
        const qreal a = tint.alphaF();
        palette.setColor(QPalette::Window, QColor::fromRgbF(static_cast<float>(base.redF() * (1 - a) + tint.redF() * a),
                                                            static_cast<float>(base.greenF() * (1 - a) + tint.greenF() * a),
                                                            static_cast<float>(base.blueF() * (1 - a) + tint.blueF() * a)));
        summaryColumn_->setPalette(palette);
    }
    layout->addWidget(summaryColumn_, 0);

    // The signal reports later changes only, so the starting design is put in by hand.
    summary_->setDesign(session_.design());
    connectSignal(this, session_.changed, [this] { summary_->setDesign(session_.design()); });
    if (document_)
        connectSignal(this, document_->changed, [this] { showDocument(); });
    // Saving for the first time and saving as new both ask the sheet for a new ship; only editing
    // the name keeps the identity.
    connect(header_, &ShipDesignerHeader::saveShipPressed, this, [this] { presentSheet(false); });
    connect(header_, &ShipDesignerHeader::saveAsNewPressed, this, [this] { presentSheet(false); });
    connect(header_, &ShipDesignerHeader::editNamePressed, this, [this] { presentSheet(true); });
    connect(header_, &ShipDesignerHeader::savePressed, this, [this] {
        if (document_)
            document_->saveAgain();
    });
    // Sets the header's first state, and without a document also its last, since nothing else
    // would call this again.
    showDocument();
}

ShipDesignerView::~ShipDesignerView() = default;

// Only watches: the event is passed on, so the content still does its own layout.
bool ShipDesignerView::eventFilter(QObject* watched, QEvent* event) {
    // The header's buttons come and go: the column's width follows once their layout has.
    if (watched == summaryColumn_->widget() && event->type() == QEvent::LayoutRequest)
        fitSummaryWidth();
    return QWidget::eventFilter(watched, event);
}

void ShipDesignerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once, when the window first shows; reading is quick and on this thread, as every open is.
    if (opened_)
        return;
    // Set before opening, so that a show event arriving during the open, or after the window was
    // hidden, does not open the design a second time.
    opened_ = true;
    if (savedDesignId_ && document_)
        document_->open(*savedDesignId_);
}

void ShipDesignerView::showDocument() {
    if (!document_) {
        // Passing busy disables the buttons for good, as there is nothing to save to.
        header_->setHeader({}, true);
        return;
    }
    // An open sheet counts as busy, so neither a second sheet nor a direct save can be started
    // from the header beside it.
    header_->setHeader(document_->header(), document_->saving() || sheet_);
    const auto& message = document_->message();
    message_->setText(message ? toQString(*message) : QString());
    message_->setVisible(message.has_value());
    fitSummaryWidth();
}

// Wide enough for the header's buttons beside the scroll bar, within the column's range, so the
// column scrolls only up and down.
void ShipDesignerView::fitSummaryWidth() {
    // Room for the scroll bar is counted even while it is hidden, so its appearance does not
    // squeeze the content. For example, 310 for the content and 14 for the bar give 324, while 280
    // and 14 give 294, which is raised to 300.
    QWidget* content = summaryColumn_->widget();
    const int needed = content->minimumSizeHint().width() + summaryColumn_->verticalScrollBar()->sizeHint().width();
    summaryColumn_->setMinimumWidth(std::clamp(needed, kSummaryMinimumWidth, kSummaryMaximumWidth));
}

void ShipDesignerView::presentSheet(bool preservesIdentity) {
    // One sheet at a time, and none without a document to take its record.
    if (!document_ || sheet_)
        return;
    auto* sheet = new SaveShipSheet(
        document_->saveForm(preservesIdentity), kSheetFieldWidth,
        [this, preservesIdentity](const SavedShipDesign& record) {
            if (preservesIdentity)
                document_->saveDetails(record);
            else
                document_->saveNewShip(record);
        },
        this);
    // The sheet deletes itself once closed; the guarded pointer then cannot be left dangling.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet_ = sheet;
    connect(sheet, &QDialog::finished, this, [this] {
        // The sheet may still exist when it reports that it has finished, so the pointer is
        // cleared by hand; otherwise showDocument would still see a sheet and leave the buttons
        // disabled.
        sheet_.clear();
        showDocument();
    });
    // Runs after the pointer is set, so the buttons go grey before the sheet appears. The open
    // call below returns at once, and the result arrives through the callback.
    showDocument();
    sheet->open();
}

}  // namespace orv
