#pragma once
// A Traveller's stat block: the characteristic cells and, below them, the sections of its
// skills, gear, finances, training and notes (TravellerStatBlock.h in core says what each shows).
// It reads the Traveller through its binding and writes back only a stepped current value.
// Which current-value columns are open is its own state, set when it is made and kept.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travellers/TravellerBinding.h"
#include "core/travellers/TravellerStatBlock.h"
#include "ui/travellers/SheetFonts.h"

#include <vector>

class QVBoxLayout;

namespace orv {

class StatCharacteristicCell;

class TravellerStatBlock : public QWidget {
    Q_OBJECT
public:
    // `printedWidth`, for a block printed at a width known ahead: its long texts are laid out at
    // that width alone.
    TravellerStatBlock(TravellerBinding binding, bool allowsCurrentValueEditing, SheetFonts fonts,
                       QWidget* parent = nullptr, int printedWidth = 0);

    // Reads the Traveller again; the sections are rebuilt only when what they show changed.
    void refresh();

    // The cell of a characteristic (PSI's is hidden below a base of 1).
    StatCharacteristicCell* cell(Characteristic c) const;
    // The titles of the sections shown below the characteristics, in order.
    QStringList sectionTitles() const;
    const std::vector<StatSection>& sections() const { return shown_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuildSections();
    QWidget* buildSection(const StatSection& section);

    TravellerBinding binding_;
    bool editable_;
    SheetFonts fonts_;
    int printedWidth_;
    std::vector<StatCharacteristicCell*> cells_;
    QVBoxLayout* layout_;
    QWidget* sectionsBox_ = nullptr;
    std::vector<StatSection> shown_;
};

// The orange header of a section: its title at the left, a text at the right.
QWidget* statSectionHeader(const QString& title, const QString& trailing, const QFont& font, QWidget* parent);

}  // namespace orv
