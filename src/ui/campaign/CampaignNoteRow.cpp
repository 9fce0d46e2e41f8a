/*
 * Presents one campaign note as a header line, alone or with either a read-only panel or an editor
 * below it. The session owns the draft and decides which presentation applies; the row forwards
 * clicks and typed text to it and redraws through refresh() when the session or the store reports
 * a change. Both constructors create the session and then call build(), which makes the widgets
 * once; later refreshes only show, hide and fill them. The flag editorFilled_ separates loading
 * the draft into the editor from the user's typing, so neither overwrites the other.
 */
#include "ui/campaign/CampaignNoteRow.h"

#include "core/campaign/Gamemastering.h"
#include "core/model/UniverseDate.h"
#include "core/util/DialogService.h"
#include "ui/app/AppContext.h"
#include "ui/app/ElidedText.h"
#include "ui/app/Icons.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/campaign/FileManagerReveal.h"
#include "ui/campaign/NoteDateFields.h"
#include "ui/campaign/RowSurface.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace orv {

namespace {

// The #AARRGGBB form keeps the colour's transparency when it is put into a style sheet.
QString colorName(ThemeColor color) { return Theme::color(color).name(QColor::HexArgb); }

// A symbol without an icon clears the label, so that no earlier picture stays behind.
void setSymbol(QLabel* label, std::string_view symbol, const QColor& color, int size) {
    const QIcon icon = Icons::icon(symbol, color);
    if (icon.isNull())
        label->clear();
    else
        label->setPixmap(icon.pixmap(size, size));
}

// The files of a drag that are on this machine; web addresses are never fetched.
std::vector<std::filesystem::path> localFiles(const QMimeData* data) {
    // The result is empty for missing data, for a drag without addresses and for one with web
    // addresses only, and the drag handlers refuse all three alike. A drag of one web address and
    // one local file yields one path.
    std::vector<std::filesystem::path> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.emplace_back(url.toLocalFile().toStdString());
    return files;
}

// The content editor grows with its text and never scrolls (at least 120 points tall).
class GrowingTextEdit : public QTextEdit {
public:
    GrowingTextEdit() {
        // Pasted formatting is dropped, since only the plain text goes into the draft.
        setAcceptRichText(false);
        // Tab moves on to the next control instead of inserting a tab character.
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Follows typing and rewrapping alike, as either can change the document's size.
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this] { fitHeight(); });
        fitHeight();
    }

protected:
    // A new width wraps the text differently, so the height has to be worked out again.
    void resizeEvent(QResizeEvent* event) override {
        QTextEdit::resizeEvent(event);
        fitHeight();
    }

private:
    void fitHeight() {
        // One line more than the text, as the editor shows the line the caret moves to.
        const int text = static_cast<int>(document()->size().height()) + fontMetrics().lineSpacing();
        // With a frame of 1 and a line spacing of 16, a document 200 high gives 216 + 2 = 218,
        // while one 40 high gives 58 and is raised to 120.
        const int height = std::max(120, text + 2 * frameWidth());
        // Setting the height causes another resizeEvent() and so another call here; that call
        // finds the height already right and the cycle ends.
        if (height != this->height())
            setFixedHeight(height);
    }
};

// The button has no parent yet and gets one when it is added to a layout that belongs to a widget.
// Without auto-default, Enter in a dialog does not press it.
QPushButton* smallButton(const QString& text) {
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The session must exist before build() runs, because build() reads its draft and connects to its
// signals.
CampaignNoteRow::CampaignNoteRow(AppContext& context, SharedNoteIDs& ids, const Uuid& campaignID,
                                 const Uuid& noteID, NoteRowHost host, QWidget* parent)
    : QWidget(parent), context_(context), campaignID_(campaignID) {
    session_ = std::make_unique<NoteRowSession>(
        NoteRowSession::Services{context.gamemastering, context.fileLinks, context.tasks, context.scheduler}, ids,
        campaignID, noteID, std::move(host));
    build();
}

// Takes the note itself instead of an id and moves it into the session; the rest of the set-up is
// the same.
CampaignNoteRow::CampaignNoteRow(AppContext& context, SharedNoteIDs& ids, const Uuid& campaignID,
                                 CampaignNote newNote, NoteRowHost host, QWidget* parent)
    : QWidget(parent), context_(context), campaignID_(campaignID) {
    session_ = std::make_unique<NoteRowSession>(
        NoteRowSession::Services{context.gamemastering, context.fileLinks, context.tasks, context.scheduler}, ids,
        campaignID, std::move(newNote), std::move(host));
    build();
}

CampaignNoteRow::~CampaignNoteRow() = default;

// Makes the widgets of all three presentations and wires them to the session. The session and
// store signals are connected near the end, since their handlers call refresh(), which touches
// widgets from every part of the row.
void CampaignNoteRow::build() {
    // Defaults for opening and revealing files; setDesktop() replaces both together.
    desktop_.open = [](const std::filesystem::path& file) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    };
    desktop_.reveal = [](const std::filesystem::path& file) { revealInFileManager(QString::fromStdString(file.string())); };
    setAcceptDrops(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);  // room for the drop outline
    column->setSpacing(0);

    // The header line.
    auto* header = new RowSurface;
    header_ = header;
    QFont headerFont = font();
    // A row font of 10 points gives a header font of 12.5.
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.25);
    header->setFont(headerFont);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 3, 0, 3);
    number_ = new QLabel;
    // A fixed-pitch font gives the digits equal width, so right-aligned numbers line up from row
    // to row.
    number_->setFont([&] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(headerFont.pointSizeF());
        return f;
    }());
    number_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleField_ = new QLineEdit;
    titleField_->setPlaceholderText(QStringLiteral("Title"));
    titleField_->setFrame(false);
    QFont bold = headerFont;
    bold.setBold(true);
    titleField_->setFont(bold);
    title_ = new ElidedText;
    title_->setMinimumWidth(40);
    paperclip_ = new QLabel;
    disclosure_ = new QLabel;
    calendar_ = new QLabel;
    date_ = new QLabel;
    date_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    date_->setContentsMargins(0, 0, 8, 0);
    line->addWidget(number_);
    // The field and the title text share this place with equal stretch; refreshHeader() shows one
    // of them at a time.
    line->addWidget(titleField_, 1);
    line->addWidget(title_, 1);
    line->addWidget(paperclip_);
    line->addWidget(disclosure_);
    line->addWidget(calendar_);
    line->addWidget(date_);
    // The title field is left out because it needs its own clicks for placing the caret. The casts
    // give the list a single element type, which a braced list in a range-for requires.
    for (QWidget* w : {static_cast<QWidget*>(number_), static_cast<QWidget*>(title_), static_cast<QWidget*>(paperclip_),
                       static_cast<QWidget*>(disclosure_), static_cast<QWidget*>(calendar_), static_cast<QWidget*>(date_)})
        RowSurface::passClicks(w);
    column->addWidget(header);

    headerMenu_ = new QMenu(this);
    connect(headerMenu_->addAction(QStringLiteral("Edit")), &QAction::triggered, this, [this] { session_->beginEditing(); });
    connect(headerMenu_->addAction(QStringLiteral("Delete")), &QAction::triggered, this,
            [this] { session_->requestDelete(); });
    header->onClick = [this] { session_->toggleExpansion(); };
    header->onMenu = [this](const QPoint& at) { headerMenu_->popup(at); };
    // textEdited comes from typing and not from setText(), so filling the field in fillEditor()
    // does not write to the draft. Save is brought up to date with each keystroke, because a
    // changed title may decide whether the draft can be committed.
    connect(titleField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        session_->draft().title = text.toStdString();
        save_->setEnabled(session_->canCommit());
    });

    // The expanded panel: a click anywhere but on the file button begins editing.
    auto* expanded = new RowSurface;
    expanded->setBackground(ThemeColor::notesBackground, 8);
    expandedPanel_ = expanded;
    auto* panel = new QVBoxLayout(expanded);
    panel->setSpacing(8);
    content_ = new MarkdownLabel;
    // Mouse events over the text arrive at the viewport and not at the label itself, so this is
    // what eventFilter() has to watch.
    content_->viewport()->installEventFilter(this);
    noContent_ = new QLabel(QStringLiteral("This note has no content."));
    RowSurface::passClicks(noContent_);
    panel->addWidget(content_);
    panel->addWidget(noContent_);
    fileLine_ = new QWidget;
    auto* fileRow = new QHBoxLayout(fileLine_);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->setSpacing(6);
    fileButton_ = smallButton(QString());
    fileButton_->setFlat(true);
    fileButton_->setIcon(Icons::icon("doc", Theme::color(ThemeColor::headerText)));
    fileButton_->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border-radius: 4px;"
                                              " padding: 3px 8px; } QPushButton:disabled { color: palette(mid); }")
                                   .arg(colorName(ThemeColor::headerText), colorName(ThemeColor::codeBackground)));
    fileButton_->setContextMenuPolicy(Qt::CustomContextMenu);
    fileMenu_ = new QMenu(this);
    connect(fileMenu_->addAction(QStringLiteral("Open")), &QAction::triggered, this, [this] { openLinkedFile(); });
    connect(fileMenu_->addAction(QStringLiteral("Show in File Manager")), &QAction::triggered, this,
            [this] { revealLinkedFile(); });
    connect(fileButton_, &QPushButton::clicked, this, [this] { openLinkedFile(); });
    connect(fileButton_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { fileMenu_->popup(fileButton_->mapToGlobal(at)); });
    // Gives the keyboard the same menu as a right click. The shortcuts work only while the file
    // button has the focus, and the menu opens at the button's centre as there is no pointer
    // position to use.
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, fileButton_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this] { fileMenu_->popup(fileButton_->mapToGlobal(fileButton_->rect().center())); });
    }
    notFound_ = new QLabel(QStringLiteral("(file not found)"));
    notFound_->setForegroundRole(QPalette::PlaceholderText);
    RowSurface::passClicks(notFound_);
    fileRow->addWidget(fileButton_);
    fileRow->addWidget(notFound_);
    fileRow->addStretch(1);
    panel->addWidget(fileLine_);
    expanded->onClick = [this] { session_->beginEditing(); };
    column->addWidget(expanded);

    // The editor panel.
    auto* editor = new RowSurface;
    editor->setFocusPolicy(Qt::NoFocus);
    editor->setBackground(ThemeColor::notesBackground, 8);
    editorPanel_ = editor;
    auto* form = new QVBoxLayout(editor);
    form->setSpacing(12);
    dateFields_ = new NoteDateFields;
    // The fields receive the address of the session's own draft, not a copy.
    dateFields_->setDraft(&session_->draft());
    form->addWidget(dateFields_);
    contentEditor_ = new GrowingTextEdit;
    contentEditor_->setStyleSheet(QStringLiteral("QTextEdit { background: %1; border: 1px solid rgba(128, 128, 128, 77);"
                                                 " border-radius: 4px; padding: 6px; }")
                                      .arg(colorName(ThemeColor::sidebarBackground)));
    // Unlike textEdited on the title, textChanged is also emitted by setPlainText(). The flag
    // keeps the filling of the editor from being written back to the draft.
    connect(contentEditor_, &QTextEdit::textChanged, this, [this] {
        if (editorFilled_)
            session_->draft().content = contentEditor_->toPlainText().toStdString();
    });
    form->addWidget(contentEditor_);
    auto* attachment = new QHBoxLayout;
    draftFileIcon_ = new QLabel;
    setSymbol(draftFileIcon_, "doc", palette().color(QPalette::Text), fontMetrics().height());
    draftFile_ = new QLabel;
    draftFile_->setTextFormat(Qt::PlainText);
    changeFile_ = smallButton(QStringLiteral("Change…"));
    removeFile_ = smallButton(QStringLiteral("Remove"));
    addFile_ = smallButton(QStringLiteral("Add File…"));
    dropHint_ = new QLabel(QStringLiteral("or drop an image or PDF here"));
    dropHint_->setForegroundRole(QPalette::PlaceholderText);
    for (QWidget* w : {static_cast<QWidget*>(draftFileIcon_), static_cast<QWidget*>(draftFile_), static_cast<QWidget*>(changeFile_),
                       static_cast<QWidget*>(removeFile_), static_cast<QWidget*>(addFile_), static_cast<QWidget*>(dropHint_)})
        attachment->addWidget(w);
    attachment->addStretch(1);
    connect(changeFile_, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(addFile_, &QPushButton::clicked, this, [this] { chooseFile(); });
    // Refreshes the editor at once, so that the file name and its buttons give way to "Add File…"
    // and the drop hint.
    connect(removeFile_, &QPushButton::clicked, this, [this] {
        session_->removeDraftFile();
        refreshEditor();
    });
    form->addLayout(attachment);
    auto* buttons = new QHBoxLayout;
    delete_ = smallButton(QStringLiteral("Delete…"));
    cancel_ = smallButton(QStringLiteral("Cancel"));
    save_ = smallButton(QStringLiteral("Save"));
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    connect(delete_, &QPushButton::clicked, this, [this] { session_->requestDelete(); });
    // The keyboard stays on the row once the editor goes (a new note's row may go with it).
    connect(cancel_, &QPushButton::clicked, this, [this] {
        header_->setFocus();
        session_->cancelDraft();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        header_->setFocus();  // a date typed and not yet committed is committed as the field loses the keyboard
        session_->commitDraft();
    });
    form->addLayout(buttons);
    column->addWidget(editor);
    // Decided once here; refresh() does not change this button's visibility again.
    delete_->setVisible(!session_->isNew());

    // Works with the focus anywhere in the row, but refresh() enables it only while editing, so
    // that at other times Escape is free for the widgets around the row. It does the same as
    // Cancel.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape_, &QShortcut::activated, this, [this] {
        header_->setFocus();
        session_->cancelDraft();
    });

    sessionChanged_ = session_->changed.connect([this] { refresh(); });
    focusTitle_ = session_->focusTitle.connect([this] { titleField_->setFocus(Qt::OtherFocusReason); });
    // The store may be absent; the row then follows its session alone.
    if (context_.gamemastering)
        storeChanged_ = context_.gamemastering->changed.connect([this](const CampaignChange& change) {
            // This note, or the selected campaign's date that the date fields offer.
            const CampaignEdits* edits = change.editsOf(campaignID_);
            // Where a notes change comes without details of the edits, it is taken to concern this
            // note.
            const bool note = change.touches(campaignID_, CampaignField::notes) &&
                              (!edits || edits->notes.touches(session_->noteID()));
            // An edit to another note of the same campaign stops here if date and selection are
            // untouched. A new selection matters because refreshEditor() offers the selected
            // campaign's date.
            if (!note && !change.touchesField(CampaignField::date) && !change.selection)
                return;
            // The session is told first, since refresh() reads the note and the presentation back
            // from it.
            session_->noteChanged();
            refresh();
        });
    refresh();
}

// The day and year decide in refreshHeader() whether the note counts as today's and is
// highlighted.
void CampaignNoteRow::setCurrentDate(std::int64_t day, std::int64_t year) {
    currentDay_ = day;
    currentYear_ = year;
    refresh();
}

// Sets the width of the number column and, through it, the indent of both panels below the header.
void CampaignNoteRow::setNoteNumberWidth(int width) {
    numberWidth_ = width;
    refresh();
}

// A function left empty in the new set disables its action without an error, as both callers test
// for it.
void CampaignNoteRow::setDesktop(Desktop desktop) { desktop_ = std::move(desktop); }

// The session is told of the first showing only; when the row is hidden and shown again, the draft
// and the presentation are left alone.
void CampaignNoteRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_)
        return;
    started_ = true;
    session_->shown();
    // Lowering the flag makes the refresh below fill the editor again, in case the row is already
    // in editing.
    editorFilled_ = false;  // the draft was loaded just now
    refresh();
}

// Brings the whole row in line with the session and can be called at any time after build() has
// made the widgets. If the note is gone, the widgets keep their last state.
void CampaignNoteRow::refresh() {
    const CampaignNote* note = session_->note();
    if (!note)
        return;  // gone from its campaign: the screen drops the row
    const NotePresentation shown = session_->presentation();
    refreshHeader(*note, shown);
    expandedPanel_->setVisible(shown == NotePresentation::expanded);
    editorPanel_->setVisible(shown == NotePresentation::editing);
    escape_->setEnabled(shown == NotePresentation::editing);
    if (shown == NotePresentation::expanded)
        refreshExpanded(*note);
    if (shown == NotePresentation::editing) {
        // The draft is loaded only when editing starts. Filling on each refresh would reset the
        // caret while the user types, since a store change elsewhere can also bring control here.
        if (!editorFilled_)
            fillEditor();
        refreshEditor();
    } else {
        // Leaving the editor lowers the flag, so that the next editing starts from the session's
        // draft of that time.
        editorFilled_ = false;
    }
    update();
}

// Here "expanded" means anything but collapsed and so includes editing, whereas refresh() uses the
// word for the read-only panel alone.
void CampaignNoteRow::refreshHeader(const CampaignNote& note, NotePresentation shown) {
    const bool editing = shown == NotePresentation::editing;
    const bool expanded = shown != NotePresentation::collapsed;
    const bool today = session_->isToday(currentDay_, currentYear_);
    auto* header = static_cast<RowSurface*>(header_);
    header->setBackground(expanded ? std::optional(ThemeColor::notesBackground) : std::nullopt, 8);
    // While editing, Tab and clicks pass over the header. Save, Cancel and Escape can still move
    // the focus to it, because setFocus() works whatever the policy.
    header->setFocusPolicy(editing ? Qt::NoFocus : Qt::StrongFocus);

    number_->setText(QString::number(note.number));
    number_->setFixedWidth(numberWidth_);
    QFont numberFont = number_->font();
    numberFont.setBold(today);
    number_->setFont(numberFont);
    const QString numberColor = today ? colorName(ThemeColor::calendarNoteTitle) : QStringLiteral("palette(text)");
    // The badge marks today's note only while it is collapsed; once open, the header has a
    // background of its own and the badge turns transparent.
    const QString badge = today && !expanded ? colorName(ThemeColor::sectorBackground) : QStringLiteral("transparent");
    number_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 4px; padding: 2px; }")
                               .arg(numberColor, badge));

    titleField_->setVisible(editing);
    title_->setVisible(!editing);
    title_->setText(note.title);
    QFont titleFont = header_->font();
    titleFont.setBold(today || expanded);
    title_->setFont(titleFont);
    // Starts from the row's own palette each time, so the highlight disappears once the note is no
    // longer today's.
    QPalette titlePalette = palette();
    if (today)
        titlePalette.setColor(QPalette::WindowText, Theme::color(ThemeColor::calendarNoteTitle));
    title_->setPalette(titlePalette);

    const int symbol = fontMetrics().height();
    paperclip_->setVisible(!editing && note.fileLink.has_value());
    setSymbol(paperclip_, "paperclip", expanded ? palette().color(QPalette::Text) : palette().color(QPalette::PlaceholderText),
              symbol);
    // The mark appears only where there is something to unfold: a note with nothing but a title
    // has none, one with just a file link has it.
    disclosure_->setVisible(!editing && (!note.content.empty() || note.fileLink.has_value()));
    setSymbol(disclosure_, expanded ? "arrow.down.square" : "arrow.right.square",
              Theme::color(expanded ? ThemeColor::calendarNoteTitle : ThemeColor::smallTitle), symbol);
    calendar_->setVisible(!editing && note.showOnCalendar);
    setSymbol(calendar_, "calendar", palette().color(QPalette::Text), symbol);
    date_->setVisible(!editing);
    date_->setText(toQString(timestampString(note.date)));
}

void CampaignNoteRow::refreshExpanded(const CampaignNote& note) {
    const bool hasContent = !note.content.empty();
    content_->setVisible(hasContent);
    // Content is set only if it differs, so refreshes for other reasons leave the shown text
    // undisturbed.
    if (hasContent && content_->markdown() != toQString(note.content))
        content_->setMarkdown(toQString(note.content));
    // A note with a file but no text shows the file line alone, without the message about missing
    // content.
    noContent_->setVisible(!hasContent && !note.fileLink);
    fileLine_->setVisible(note.fileLink.has_value());
    if (note.fileLink) {
        fileButton_->setText(toQString(note.fileLink->fileName));
        // A link whose file is unavailable keeps its name in view, but the button is disabled and
        // the note beside it says why.
        fileButton_->setEnabled(session_->linkIsAvailable());
        notFound_->setVisible(!session_->linkIsAvailable());
    }
    // Lines the panel up with the title: a number column of 30 gives a left margin of 38. The
    // editor uses the same sum.
    expandedPanel_->layout()->setContentsMargins(numberWidth_ + 8, 5, 8, 8);
}

// Copies the session's draft into the widgets. The flag is down meanwhile, because setPlainText()
// emits textChanged and its handler would otherwise write to the very draft being read; it goes up
// last, and from then on typing reaches the draft.
void CampaignNoteRow::fillEditor() {
    editorFilled_ = false;
    const NoteDraft& draft = session_->draft();
    titleField_->setText(toQString(draft.title));
    contentEditor_->setPlainText(toQString(draft.content));
    dateFields_->setDraft(&session_->draft());
    editorFilled_ = true;
}

// Runs on each refresh while editing, and so leaves title and content alone; it updates only the
// offered date, the attachment line, the Save button and the margins.
void CampaignNoteRow::refreshEditor() {
    const NoteDraft& draft = session_->draft();
    const Campaign* selected = context_.gamemastering ? context_.gamemastering->selectedCampaign() : nullptr;
    // Without a store or a selected campaign the fields get no date to offer.
    dateFields_->setCampaignDate(selected ? std::optional(selected->date) : std::nullopt);
    const bool hasFile = draft.fileLink.has_value();
    draftFileIcon_->setVisible(hasFile);
    draftFile_->setVisible(hasFile);
    changeFile_->setVisible(hasFile);
    removeFile_->setVisible(hasFile);
    addFile_->setVisible(!hasFile);
    dropHint_->setVisible(!hasFile);
    if (hasFile)
        draftFile_->setText(toQString(draft.fileLink->fileName));
    save_->setEnabled(session_->canCommit());
    editorPanel_->layout()->setContentsMargins(numberWidth_ + 8, 8, 8, 8);
}

// Serves both "Add File…" and "Change…". Without a dialog service, or when no file is chosen, the
// draft stays as it is.
void CampaignNoteRow::chooseFile() {
    if (!context_.dialogs)
        return;
    const auto file = context_.dialogs->chooseOpenFile(
        "Choose an Image or PDF",
        {FileTypeFilter{"Images and PDFs", {"png", "jpg", "jpeg", "gif", "tif", "tiff", "bmp", "webp", "heic", "pdf"}}});
    if (file)
        session_->importedFile(*file);
}

// Does nothing if the session has no file to give or the desktop function is empty.
void CampaignNoteRow::openLinkedFile() {
    if (const auto file = session_->linkedFile(); file && desktop_.open)
        desktop_.open(*file);
}

void CampaignNoteRow::revealLinkedFile() {
    if (const auto file = session_->linkedFile(); file && desktop_.reveal)
        desktop_.reveal(*file);
}

bool CampaignNoteRow::eventFilter(QObject* watched, QEvent* event) {
    // A click on the content, but not on one of its links, begins editing as the panel does.
    if (watched == content_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release that ends a text selection by dragging must not open the editor, hence the
        // last test. A link under the pointer gives a non-empty anchor and is left to the label.
        if (mouse->button() == Qt::LeftButton && content_->anchorAt(mouse->position().toPoint()).isEmpty() &&
            !content_->textCursor().hasSelection())
            session_->beginEditing();
    }
    // The event is passed on even after editing has begun, so the label still completes its own
    // handling of the click.
    return QWidget::eventFilter(watched, event);
}

void CampaignNoteRow::paintEvent(QPaintEvent*) {
    if (!dropTargeted_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The pen is 2 wide and centred on its path, so an inset of 1 keeps the stroke inside the row:
    // its outer edge lies at 0 and its inner edge at 2, just where the layout's margin ends.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

void CampaignNoteRow::setDropTargeted(bool on) {
    if (dropTargeted_ == on)
        return;
    dropTargeted_ = on;
    update();
}

// One local file is enough to accept the drag. A refused drag brings no drop event, so the outline
// is switched on only for accepted ones.
void CampaignNoteRow::dragEnterEvent(QDragEnterEvent* event) {
    if (localFiles(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    setDropTargeted(true);
    event->acceptProposedAction();
}

void CampaignNoteRow::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropTargeted(false);
    QWidget::dragLeaveEvent(event);
}

// A drop ends the drag without a leave event, so the outline has to be removed here, before any
// early return.
void CampaignNoteRow::dropEvent(QDropEvent* event) {
    setDropTargeted(false);
    const auto files = localFiles(event->mimeData());
    // The session is asked only with at least one file and may still refuse them.
    if (files.empty() || !session_->dropFiles(files)) {
        event->ignore();
        return;
    }
    // Reports a copy whatever the source proposed, so that a source offering a move does not
    // delete its original.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace orv
