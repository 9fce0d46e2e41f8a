/*
 * Shows a package session as a form and sends every edit back to it. The constructor builds the
 * sections from top to bottom, and each control's handler changes session_ and then calls
 * display(), which redraws all parts from the session, so the widgets hold no choices of their
 * own. Creating first commits the typed fields, then asks the session whether it may go on, and
 * needs a current universe. Creating and cancelling can run callbacks of the host, so the view
 * checks that it still exists before it redraws.
 */
#include "ui/travellers/TravellerPackageView.h"

#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/FormPage.h"
#include "ui/app/QtText.h"
#include "ui/app/WholeNumberField.h"
#include "ui/travellers/CharacteristicCell.h"
#include "ui/travellers/PackageFinishingSection.h"
#include "ui/travellers/PackagePictureButton.h"
#include "ui/travellers/PackageTextStyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

using namespace packages;
using packageText::Style;

namespace {

constexpr int kImageSize = 60;

}  // namespace

TravellerPackageView::TravellerPackageView(AppContext& context, std::function<void(const Traveller&)> onSave,
                                           std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent),
      context_(context),
      column_(new QVBoxLayout(this)),
      session_(std::move(onSave), std::move(onCancel)) {
    column_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Adds 40 pixels below the form to the margins the style already gives.
    column_->setContentsMargins(column_->contentsMargins() + QMargins(0, 0, 0, 40));
    addWidget(packageText::label(tr("Package-based Traveller Creation"), Style::title, true));
    addRollSection();

    addWidget(packageText::label(tr("Choose a Background Package"), Style::title2), 5);
    for (Background background : allBackgrounds()) {
        auto* picture = addCard(caseName(background), toQString(title(background)), cardText(background));
        connect(picture, &QAbstractButton::clicked, this, [this, background] {
            session_.selectBackground(background);
            display();
        });
        // Cards are stored in the order of allBackgrounds(), and picture() finds them by the
        // enum's value. That order must therefore match the values, counted from 0; the careers
        // below follow the same rule.
        backgrounds_.push_back(picture);
    }
    addWidget(packageText::label(tr("Choose a Career Package"), Style::title2), 5);
    for (Career career : allCareers()) {
        auto* picture = addCard(caseName(career), toQString(title(career)), cardText(career));
        connect(picture, &QAbstractButton::clicked, this, [this, career] {
            session_.selectCareer(career);
            display();
        });
        careers_.push_back(picture);
    }

    addSummarySection();
    // Must exist before the first display(), which calls it through finishing_.
    finishing_ = new PackageFinishingSection(session_);
    addWidget(finishing_);
    column_->addStretch(1);
    connect(finishing_, &PackageFinishingSection::choicesChanged, this, [this] { display(); });
    connect(finishing_, &PackageFinishingSection::cancelRequested, this, [this] {
        // The session's cancel may run the host's callback, which can delete this view. The
        // guarded pointer turns null then, and the redraw is skipped.
        QPointer<TravellerPackageView> alive(this);
        session_.cancel();
        if (alive)
            display();
    });
    connect(finishing_, &PackageFinishingSection::createRequested, this, &TravellerPackageView::create);
    display();
}

void TravellerPackageView::addWidget(QWidget* widget, int spaceAbove) {
    if (spaceAbove > 0)
        column_->addSpacing(spaceAbove);
    // Left alignment keeps the widget at its own preferred width. Cards and summary lines go into
    // the column directly instead, so that their wrapped text can use the full width.
    column_->addWidget(widget, 0, Qt::AlignLeft);
}

void TravellerPackageView::addRollSection() {
    addWidget(packageText::label(tr("Roll Characteristics"), Style::title2), 5);
    // Builds one row of cells with `last` at its right end. The handlers outlive this call, so
    // they capture the view and the characteristic by value.
    auto makeRow = [this](std::initializer_list<Characteristic> characteristics, QWidget* last) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        for (Characteristic characteristic : characteristics) {
            auto* cell = new CharacteristicCell(toQString(code(characteristic)));
            connect(cell, &CharacteristicCell::valueEdited, this, [this, characteristic](qint64 value) {
                session_.setCharacteristic(characteristic, value);
                display();
            });
            connect(cell, &CharacteristicCell::boonToggled, this, [this, characteristic](bool on) {
                session_.setBoon(characteristic, on);
                display();
            });
            // The enum's value is the slot, so the six characteristics must have the values 0 to
            // 5. The two makeRow() calls together fill all six, which display() and create() rely
            // on since they use every slot unchecked.
            cells_[static_cast<std::size_t>(characteristic)] = cell;
            row->addWidget(cell, 0, Qt::AlignVCenter);
        }
        row->addWidget(last, 0, Qt::AlignVCenter);
        row->addStretch(1);
        column_->addLayout(row);
    };
    QLabel* boons = makeCaption(tr("Check characteristics to use boons."));
    boons->setWordWrap(true);  // a narrow pane keeps the three cells beside it
    makeRow({Characteristic::str, Characteristic::dex, Characteristic::end}, boons);
    roll_ = new QPushButton(tr("Roll Characteristics"));
    // Works on a copy of the button's font and takes a tenth off its size, for example from 10
    // points to 9.
    roll_->setFont([font = roll_->font()]() mutable {
        font.setPointSizeF(font.pointSizeF() * 0.9);
        return font;
    }());
    makeRow({Characteristic::int_, Characteristic::edu, Characteristic::soc}, roll_);
    connect(roll_, &QPushButton::clicked, this, [this] {
        session_.rollCharacteristics();
        display();
    });
}

PackagePictureButton* TravellerPackageView::addCard(std::string_view symbol, const QString& name,
                                                    const PackageCardText& text) {
    auto* picture = new PackagePictureButton(symbol, name, kImageSize);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(packageText::wrapping(toQString(text.title), true));
    lines->addWidget(packageText::wrapping(toQString(text.modifiers)));
    lines->addWidget(packageText::wrapping(toQString(text.skills)));
    lines->addWidget(packageText::wrapping(toQString(text.benefits)));
    auto* card = new QHBoxLayout;
    card->addWidget(picture, 0, Qt::AlignVCenter);
    card->addSpacing(10);
    card->addLayout(lines, 1);
    column_->addLayout(card);
    return picture;
}

void TravellerPackageView::addSummarySection() {
    column_->addSpacing(12);
    addWidget(packageText::label(tr("Traveller"), Style::title2, true));
    column_->addSpacing(4);
    // The labels are made once and reused. display() fills no more than these four, so a longer
    // summary from the session needs more labels here.
    for (int i = 0; i < 4; ++i) {
        auto* line = packageText::wrapping();
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column_->addWidget(line);
        summaryLines_.push_back(line);
    }
}

CharacteristicCell* TravellerPackageView::cell(Characteristic characteristic) const {
    return cells_[static_cast<std::size_t>(characteristic)];
}

PackagePictureButton* TravellerPackageView::picture(Background background) const {
    return backgrounds_[static_cast<std::size_t>(background)];
}

PackagePictureButton* TravellerPackageView::picture(Career career) const {
    return careers_[static_cast<std::size_t>(career)];
}

QStringList TravellerPackageView::summaryTexts() const {
    QStringList texts;
    for (const QLabel* line : summaryLines_)
        if (!line->isHidden())
            texts << line->text();
    return texts;
}

// Redraws everything after any change, because one choice can affect other parts, such as the
// final value captions and the summary.
void TravellerPackageView::display() {
    const PackageChoices& choices = session_.choices();
    for (Characteristic characteristic : kCharacteristics)
        cell(characteristic)
            ->display(choices.value(characteristic), choices.boon(characteristic),
                      toQString(session_.finalValueCaption(characteristic)));
    // Comparing each card with the session's choice leaves at most one checked and clears the mark
    // when nothing is chosen.
    for (Background background : allBackgrounds())
        picture(background)->setChecked(choices.selectedBackground == background);
    for (Career career : allCareers())
        picture(career)->setChecked(choices.selectedCareer == career);
    const std::vector<std::string> lines = session_.summaryLines();
    // Labels beyond the session's lines are hidden and emptied: with two lines, labels 0 and 1
    // show them and labels 2 and 3 disappear.
    for (std::size_t i = 0; i < summaryLines_.size(); ++i) {
        summaryLines_[i]->setHidden(i >= lines.size());
        summaryLines_[i]->setText(i < lines.size() ? toQString(lines[i]) : QString());
    }
    // Read before the finishing section redraws, because Qt moves the focus away from a widget as
    // it is hidden and the old holder would no longer be known.
    QWidget* focused = QApplication::focusWidget();
    finishing_->display();
    // A control the choices hid ("Create Traveller" after the choices cleared, a finishing
    // skill) hands the keyboard to the first card, where the next Traveller begins.
    if (focused && isAncestorOf(focused) && !focused->isVisibleTo(this))
        backgrounds_.front()->setFocus(Qt::OtherFocusReason);
}

void TravellerPackageView::create() {
    // A value still being typed counts, as the field shows it.
    for (CharacteristicCell* characteristic : cells_)
        characteristic->field()->commit();
    // Asked only after the commits, since a value just typed can change the answer.
    if (!session_.canCreate())
        return;
    // With no manager or no current universe nothing is created, and the choices stay as they are.
    VelmariUniverse* universe = context_.manager ? context_.manager->current().get() : nullptr;
    if (!universe)
        return;
    // A successful creation may call the host's save callback, which can delete this view, so the
    // redraw depends on the guarded pointer as it does for cancelling.
    QPointer<TravellerPackageView> alive(this);
    (void)session_.create(*universe);
    if (alive)
        display();
}

void TravellerPackageView::keyPressEvent(QKeyEvent* event) {
    // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, the latter
    // with KeypadModifier set. That modifier is masked out below, so both keys work, while
    // Ctrl+Return and the like go on to the base class.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && session_.canCreate()) {
        create();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orv
