#pragma once
// The "Interplanetary" section of the travel calculators: From and To pickers over the system's
// bodies (one section per star, headings passed over), the distance line and the one-row time
// table; in a system of fewer than two bodies only the message saying so. It reads and sets the
// choices of an InterplanetaryTravel and reports a pressed time.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QHash>
#include <QWidget>

class QComboBox;
class QLabel;
class QStandardItemModel;

namespace orv {

class InterplanetaryTravel;
class TravelTimeGrid;
class WrappingText;

class TransitSection : public QWidget {
    Q_OBJECT
public:
    // `travel` outlives the section.
    explicit TransitSection(InterplanetaryTravel& travel, QWidget* parent = nullptr);

    // The hex changed: the pickers' entries, the choices and the results again.
    void showSystem();
    // Shown again, or a choice filled in: the pickers follow the travel's choices.
    void showSelections();
    // The distance line and the cells, after a choice, the thrust or the campaign changed.
    void showResults();

    bool showsTooFewBodies() const;
    QString distanceLine() const;
    QComboBox* fromPicker() const { return from_; }
    QComboBox* toPicker() const { return to_; }
    TravelTimeGrid* grid() const { return grid_; }

Q_SIGNALS:
    void timePressed(double seconds);

private:
    void fillPickers();
    void chosen(QComboBox* picker, bool from);

    InterplanetaryTravel& travel_;
    QWidget* bodies_;
    QLabel* tooFew_;
    QComboBox* from_;
    QComboBox* to_;
    QStandardItemModel* entries_;  // both pickers show it
    QHash<QString, int> rowOfBody_;  // body id → row of `entries_`
    WrappingText* distance_;
    TravelTimeGrid* grid_;
};

}  // namespace orv
