#pragma once
// The sheet that moves money between the selected campaign's common credits and its players'
// Travellers: a window-modal dialog laid out from its form (CommonCreditsForm), which holds every
// rule and text. Pool In and Distribute may run one after the other; Done (the default button,
// so Return) and Escape close it, undoing nothing.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include "core/campaign/sheets/CommonCreditsForm.h"
#include "core/util/Signal.h"

class QLabel;
class QPushButton;

namespace orv {

struct AppContext;
class ContentUnavailableView;
class WholeNumberField;
class WrappingText;

class CommonCreditsSheet : public QDialog {
    Q_OBJECT
public:
    CommonCreditsSheet(AppContext& context, QWidget* parent = nullptr);

    const CommonCreditsForm& form() const { return form_; }
    QLabel* currentlyLine() const { return currently_; }
    ContentUnavailableView* placeholder() const { return placeholder_; }
    QWidget* sections() const { return sections_; }
    QLabel* poolCaption() const { return poolCaption_; }
    WholeNumberField* poolField() const { return poolField_; }
    QPushButton* poolButton() const { return poolButton_; }
    WrappingText* poolLine() const { return poolLine_; }
    QLabel* distributeCaption() const { return distributeCaption_; }
    WholeNumberField* distributeField() const { return distributeField_; }
    QPushButton* distributeButton() const { return distributeButton_; }
    WrappingText* distributeLine() const { return distributeLine_; }
    WrappingText* failureLine() const { return failure_; }
    QPushButton* doneButton() const { return done_; }

private:
    void watchUniverse(AppContext& context);
    // The fields show the form's amounts (not while one is typed in: that would move the cursor).
    void showAmounts();
    void refresh();

    CommonCreditsForm form_;
    QLabel* currently_;
    ContentUnavailableView* placeholder_;
    QWidget* sections_;
    QLabel* poolCaption_;
    WholeNumberField* poolField_;
    QPushButton* poolButton_;
    WrappingText* poolLine_;
    QLabel* distributeCaption_;
    WholeNumberField* distributeField_;
    QPushButton* distributeButton_;
    WrappingText* distributeLine_;
    WrappingText* failure_;
    QPushButton* done_;
    ScopedConnection formConnection_;
    ScopedConnection universeConnection_;
};

// Opens the sheet window-modal over `parent`, both amounts at 0; it deletes itself once closed.
CommonCreditsSheet* openCommonCreditsSheet(AppContext& context, QWidget* parent);

}  // namespace orv
