/*
 * Builds the pickers, skill boxes and buttons of the last step and keeps them in line with the
 * session, which holds the choices. Data goes round in a loop: a handler writes the user's pick
 * into the session and emits choicesChanged, and display() reads the session back into the
 * controls. The handlers do not call display() themselves, so the listener must do it for the
 * dependent controls to appear, vanish or be enabled. Skill lists depend on the career and are
 * rebuilt by display() when it differs from the one last shown.
 */
#include "ui/travellers/PackageFinishingSection.h"

#include "core/travellers/PackageRules.h"
#include "core/travellers/editing/TravellerPackageSession.h"
#include "ui/app/FormPage.h"
#include "ui/app/QtText.h"
#include "ui/travellers/PackageTextStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orv {

using namespace packages;
using packageText::Style;

namespace {

constexpr int kIndent = 20;

// A picker whose first row is `none` and whose other rows stand for `values` by their titles.
template <class Values>
QComboBox* picker(const QString& none, const Values& values, const QString& name) {
    auto* combo = new QComboBox;
    combo->setAccessibleName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // This row carries no data; pickedValue and showPicked rely on it being row 0.
    combo->addItem(none);
    // The enum value travels as an int in the item data, so the order of the rows need not follow
    // the enum's numbers.
    for (const auto value : values)
        combo->addItem(toQString(title(value)), static_cast<int>(value));
    return combo;
}

// Row 0 is the "none" row and -1 means no row at all; both give no value. Enum must be the type
// the picker was filled with, since the stored int is cast back unchecked.
template <class Enum>
std::optional<Enum> pickedValue(const QComboBox* combo, int index) {
    if (index <= 0)
        return std::nullopt;
    return static_cast<Enum>(combo->itemData(index).toInt());
}

// The reverse of pickedValue: an empty value selects row 0, and so does a value without a row, for
// which findData gives -1.
template <class Enum>
void showPicked(QComboBox* combo, const std::optional<Enum>& value) {
    const int index = value ? combo->findData(static_cast<int>(*value)) : 0;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

// The widget's parent becomes the returned holder. display() hides maximize_ and bumpCaption_
// through parentWidget(), so that the holder goes with them and leaves no empty row behind.
QWidget* indented(QWidget* widget) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(kIndent, 0, 0, 0);
    row->addWidget(widget);
    row->addStretch(1);
    return holder;
}

}  // namespace

// Keeps a reference to the session, which must outlive this section.
PackageFinishingSection::PackageFinishingSection(TravellerPackageSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto heading = [column](const QString& text, Style style) {
        column->addSpacing(5);
        column->addWidget(packageText::label(text, style));
    };
    heading(tr("Finalising the Traveller"), Style::title2);
    column->addWidget(packageText::wrapping(tr("Pick one option from each of the three categories below.")));

    heading(tr("CAREER"), Style::title3);
    noCareer_ = makeCaption(tr("Select a career package first"));
    column->addWidget(noCareer_);
    finish_ = picker(tr("None"), allCareerFinishOptions(), tr("Career finish"));
    column->addWidget(finish_, 0, Qt::AlignLeft);
    maximize_ = new QComboBox;
    maximize_->setAccessibleName(tr("Skill to increase to level 4"));
    maximize_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    column->addWidget(indented(maximize_));
    bumpCaption_ = makeCaption(tr("Choose up to 3 skills to increase by 1 each:"));
    column->addWidget(indented(bumpCaption_));
    bumpList_ = new QWidget;
    bumpColumn_ = new QVBoxLayout(bumpList_);
    bumpColumn_->setContentsMargins(kIndent, 0, 0, 0);
    column->addWidget(bumpList_);

    heading(tr("TRAVELLER SKILLS"), Style::title3);
    pair_ = picker(tr("None"), allSkillPairs(), tr("Traveller skills"));
    column->addWidget(pair_, 0, Qt::AlignLeft);
    heading(tr("BENEFITS"), Style::title3);
    benefit_ = picker(tr("None"), allMusteringBenefits(), tr("Mustering-out benefit"));
    column->addWidget(benefit_, 0, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    cancel_ = new QPushButton(tr("Cancel"));
    create_ = new QPushButton(tr("Create Traveller"));
    create_->setDefault(true);  // drawn as the default; Return on the screen presses it
    buttons->addWidget(cancel_);
    buttons->addWidget(create_);
    buttons->addStretch(1);
    column->addSpacing(10);
    column->addLayout(buttons);
    column->addSpacing(10);

    // activated fires when the user picks a row and not on setCurrentIndex, so display() cannot
    // write back into the session through these handlers.
    connect(finish_, &QComboBox::activated, this, [this](int index) {
        session_.setFinishOption(pickedValue<CareerFinishOption>(finish_, index));
        Q_EMIT choicesChanged();
    });
    connect(maximize_, &QComboBox::activated, this, [this](int index) {
        // The rows of this picker are known by a text key instead of an enum; going back to the
        // prompt in row 0 clears the key.
        session_.setMaximizedSkillKey(
            index <= 0 ? std::nullopt : std::optional(maximize_->itemData(index).toString().toStdString()));
        Q_EMIT choicesChanged();
    });
    connect(pair_, &QComboBox::activated, this, [this](int index) {
        session_.setSkillPair(pickedValue<TravellerSkillPair>(pair_, index));
        Q_EMIT choicesChanged();
    });
    connect(benefit_, &QComboBox::activated, this, [this](int index) {
        session_.setMusteringBenefit(pickedValue<MusteringBenefit>(benefit_, index));
        Q_EMIT choicesChanged();
    });
    connect(cancel_, &QPushButton::clicked, this, &PackageFinishingSection::cancelRequested);
    connect(create_, &QPushButton::clicked, this, &PackageFinishingSection::createRequested);
    // Comes last because it touches nearly all the widgets made above.
    display();
}

void PackageFinishingSection::showCareerSkills(std::optional<Career> career) {
    shownCareer_ = career;
    // Clearing and refilling may move the current row, but that does not emit activated, so the
    // session's key stays as it is. display() selects the right row afterwards.
    maximize_->clear();
    maximize_->addItem(tr("Choose a skill"));
    for (QCheckBox* box : bumpBoxes_) {
        // deleteLater leaves the box alive until control is back in the event loop; hidden, it
        // takes no room beside the new boxes meanwhile.
        box->hide();
        box->deleteLater();  // it may be the sender of the signal being handled
    }
    // Drops the pointers before the boxes are deleted, so display() does not reach a box that is
    // on its way out.
    bumpBoxes_.clear();
    // Without a career the picker keeps just its prompt row and there are no boxes.
    if (!career)
        return;
    for (const Skill& skill : skillsToMaximize(*career))
        maximize_->addItem(toQString(skillText(skill)), toQString(careerSkillKey(skill)));
    for (const Skill& skill : skillsToBump(*career)) {
        auto* box = new QCheckBox(toQString(skillText(skill)));
        const std::string key = careerSkillKey(skill);
        // toggled also fires on setChecked, unlike activated, hence the blocker around it in
        // display(). The key is captured by value because the loop's variable is gone when the
        // handler runs.
        connect(box, &QCheckBox::toggled, this, [this, key](bool checked) {
            session_.setBumped(key, checked);
            Q_EMIT choicesChanged();
        });
        // Lets display() find out which skill the box stands for.
        box->setProperty("skillKey", toQString(key));
        bumpColumn_->addWidget(box);
        bumpBoxes_.push_back(box);
    }
}

void PackageFinishingSection::display() {
    const PackageChoices& choices = session_.choices();
    // The count test covers the first call: with no career chosen, shownCareer_ is empty too and
    // the two compare equal, yet the prompt row is still missing. Rebuilding only on a new career
    // also keeps the boxes in place while one of them is being ticked.
    if (choices.selectedCareer != shownCareer_ || maximize_->count() == 0)
        showCareerSkills(choices.selectedCareer);
    const bool career = choices.selectedCareer.has_value();
    const auto option = choices.selectedCareerFinishOption;
    noCareer_->setVisible(!career);
    finish_->setVisible(career);
    showPicked(finish_, option);
    // An empty option equals no enum value, so with no finish chosen both the skill picker and the
    // boxes are hidden.
    maximize_->parentWidget()->setVisible(career && option == CareerFinishOption::maximizeSkill);
    {
        // The first row of the key: the scholar offers "Science (any)" at 3 and at 1.
        const int index = choices.maximizedCareerSkillKey
                              ? maximize_->findData(toQString(*choices.maximizedCareerSkillKey))
                              : 0;
        const QSignalBlocker quiet(maximize_);
        // A key that the career's list does not have gives -1 and shows the prompt.
        maximize_->setCurrentIndex(index < 0 ? 0 : index);
    }
    const bool bumping = career && option == CareerFinishOption::bumpThreeSkills;
    bumpCaption_->parentWidget()->setVisible(bumping);
    bumpList_->setVisible(bumping);
    for (QCheckBox* box : bumpBoxes_) {
        const std::string key = box->property("skillKey").toString().toStdString();
        const QSignalBlocker quiet(box);
        // Both states come from the session, so ticking one box can change whether the others are
        // enabled at the next display().
        box->setChecked(session_.isBumped(key));
        box->setEnabled(session_.isBumpBoxEnabled(key));
    }
    showPicked(pair_, choices.selectedSkillPair);
    showPicked(benefit_, choices.selectedMusteringBenefit);
    create_->setVisible(session_.canCreate());
}

}  // namespace orv
