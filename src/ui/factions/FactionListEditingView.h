#pragma once
// The faction list editor: the list's name and one checkbox per faction of the universe, sorted
// by name. Lays out FactionListForm and forwards input to it; the universe changes only when
// the save button is pressed.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/FormPage.h"

#include "core/factions/editing/FactionListForm.h"

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace orv {

class VelmariUniverse;

class FactionListEditingView : public FormPage {
    Q_OBJECT
public:
    FactionListEditingView(std::shared_ptr<VelmariUniverse> universe, const std::optional<FactionList>& list,
                           QWidget* parent = nullptr);
    ~FactionListEditingView() override;

    const FactionListForm& form() const { return form_; }
    QLabel* titleLabel() const { return title_; }
    QLineEdit* nameField() const { return name_; }
    QLabel* selectedCount() const { return count_; }
    QLabel* noFactionsText() const { return noFactions_; }
    QTreeWidget* factionList() const { return factions_; }

private:
    void display();
    void showFactions();
    void save();

    std::shared_ptr<VelmariUniverse> universe_;
    FactionListForm form_;
    QLabel* title_;
    QLineEdit* name_;
    QLabel* count_;
    QLabel* noFactions_;
    QTreeWidget* factions_;
    bool filling_ = false;
};

}  // namespace orv
