/*
 * Edits a gas giant's name, size and notes directly in the editor session. Each control writes its
 * change through editWorld under the world's id, and refresh goes the other way, reading the world
 * and filling the controls. No copy of the world is kept, so the session must outlive the panel.
 * Writing back is tied to the user's own edits, so that a refresh does not count as one.
 */
#include "ui/systems/GasGiantPanel.h"

#include "core/systems/editing/GasGiantSizes.h"
#include "core/systems/editing/SystemEditorSession.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/PlainNotesEdit.h"
#include "ui/systems/ProfileRowView.h"
#include "ui/systems/TextStyles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orv {

namespace {

// The fixed width gives the word wrap a definite line length.
QLabel* secondaryText(QWidget* parent, int width) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFixedWidth(width);
    textStyle::makeSecondary(label);
    return label;
}

}  // namespace

GasGiantPanel::GasGiantPanel(SystemEditorSession& session, Uuid worldId, int viewWidth, QWidget* parent)
    : QWidget(parent),
      session_(session),
      worldId_(worldId),
      name_(new QLineEdit(this)),
      size_(new QComboBox(this)),
      caption_(secondaryText(this, viewWidth)),
      notes_(new PlainNotesEdit(Theme::color(ThemeColor::sidebarBackground),
                                Theme::color(ThemeColor::groupLocationCampaign), this)) {
    setObjectName(QStringLiteral("gasGiantPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    name_->setPlaceholderText(tr("World Name"));
    name_->setAccessibleName(tr("World Name"));
    name_->setFixedWidth(viewWidth - 10);
    // textEdited is sent for the user's typing but not for setText, so refresh does not write the
    // name back.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        session_.editWorld(worldId_, [&](WorldData& w) { w.name = text.toStdString(); });
    });
    layout->addWidget(name_);
    layout->addSpacing(4);

    auto* sizeRow = new ProfileRowView({tr("Size")}, viewWidth, this);
    size_->setAccessibleName(tr("Size"));
    size_->setFixedWidth(260);
    // The size travels as item data, so the handler and refresh need not parse the label. Both
    // sides cast to qlonglong, which gives findData the same type to compare.
    for (std::int64_t size : gasGiantSizeChoices())
        size_->addItem(toQString(gasGiantSizeLabel(size)), static_cast<qlonglong>(size));
    // activated comes only from a choice by the user, not from setCurrentIndex.
    connect(size_, &QComboBox::activated, this, [this](int index) {
        const std::int64_t size = size_->itemData(index).toLongLong();
        session_.editWorld(worldId_, [size](WorldData& w) { w.uwp.size = size; });
    });
    sizeRow->setTrailingControl(size_);
    layout->addWidget(sizeRow);

    caption_->setFont(textStyle::caption());
    layout->addWidget(caption_);
    auto* notice = secondaryText(this, viewWidth);
    notice->setText(
        tr("Gas giants have no surveyed world data \u2014 select one of its satellites to edit a full UWP."));
    layout->addSpacing(4);
    layout->addWidget(notice);

    layout->addSpacing(4);
    notes_->setAccessibleName(tr("World Notes"));
    QFont notesFont = font();
    notesFont.setPointSizeF(notesFont.pointSizeF() * 1.3);
    notes_->setFont(notesFont);
    notes_->setFixedWidth(viewWidth + 10);
    notes_->setMinimumHeight(100);
    notes_->setFixedHeight(160);
    connect(notes_, &PlainNotesEdit::notesEdited, this, [this](const QString& text) {
        session_.editWorld(worldId_, [&](WorldData& w) { w.notes = text.toStdString(); });
    });
    layout->addWidget(notes_);
    layout->addSpacing(6);
    // Fills the controls from the session, now that they all exist.
    refresh();
}

// Safe to repeat: it sets the controls from the session's current world and edits nothing itself.
void GasGiantPanel::refresh() {
    const std::optional<WorldData> world = session_.world(worldId_);
    // If the world is no longer in the session, the panel is disabled and keeps its last contents;
    // it is enabled again if a later refresh finds the world.
    setEnabled(world.has_value());
    if (!world)
        return;
    const QString name = toQString(world->name);
    // Setting the text moves the cursor to the end, so an equal text is left alone while the user
    // types in the middle of it.
    if (name_->text() != name)
        name_->setText(name);
    {
        const QSignalBlocker block(size_);
        const std::optional<std::int64_t> chosen = gasGiantSizeSelection(*world);
        // With no selection, or a size that is not among the choices, the index is -1 and the box
        // shows nothing chosen.
        size_->setCurrentIndex(chosen ? size_->findData(static_cast<qlonglong>(*chosen)) : -1);
    }
    caption_->setText(toQString(gasGiantSizeCaption(world->type)));
    notes_->setNotes(toQString(world->notes));
}

}  // namespace orv
