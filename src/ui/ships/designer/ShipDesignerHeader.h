#pragma once
// The head of the designer's summary column: "Save Ship…" alone for a ship never saved, else the
// ship's name, its "configuration — type" line and the Save, Edit Name… and Save As New Ship…
// buttons. The names are the user's texts: shown as plain text, elided, whole in the tool tip.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/ships/designer/ShipDesignerDocument.h"

class QPushButton;

namespace orv {

class ElidedText;

class ShipDesignerHeader : public QWidget {
    Q_OBJECT
public:
    explicit ShipDesignerHeader(QWidget* parent = nullptr);

    // `busy`: a save is under way, so no button starts another.
    void setHeader(const ShipDesignerDocument::Header& header, bool busy);

    QPushButton* saveShipButton() const { return saveShip_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* editNameButton() const { return editName_; }
    QPushButton* saveAsNewButton() const { return saveAsNew_; }
    ElidedText* title() const { return title_; }
    ElidedText* subtitle() const { return subtitle_; }

Q_SIGNALS:
    void saveShipPressed();
    void savePressed();
    void editNamePressed();
    void saveAsNewPressed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyFonts();

    QPushButton* saveShip_;
    QWidget* saved_;
    ElidedText* title_;
    ElidedText* subtitle_;
    QPushButton* save_;
    QPushButton* editName_;
    QPushButton* saveAsNew_;
};

}  // namespace orv
