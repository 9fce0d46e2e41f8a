/*
 * Builds alerts, confirmations, text prompts and file panels as Qt dialogs and turns what the user
 * did into plain values. The make functions assemble a dialog without running it; alert(),
 * confirm() and promptText() run one with exec() over the active window and read the answer from
 * it afterwards. The file panels live on the stack of their choose function and end in
 * runFileDialog(), which gives a path, or nothing when the user cancels.
 */
#include "ui/app/QtDialogService.h"

#include "core/util/DisplayText.h"
#include "ui/app/QtText.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

constexpr int kMinimumWidth = 360;
// Bounds only the width that the message asks for: a long title may push a dialog past it.
constexpr int kMaximumWidth = 620;
// No dialog lays out more of a message than this (a name of megabytes inside a sentence).
constexpr std::size_t kMessageCharacters = 4000;

// Null when no window of the application is active; the dialog then has no parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

// Used for measuring as well as for showing, so a width is computed from the same cut text that
// the label receives.
QString shown(const std::string& text) { return toQString(displayText(text, kMessageCharacters)); }

// Window-modal, with a title and a close button only: no minimise or maximise. Alerts and
// prompts also keep a fixed size, which rules out maximising where a window manager draws its
// buttons whatever the hints say. The modality goes first: a message box resets its window
// flags when it is made modal.
void makeModal(QDialog& dialog) {
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// The switch has no default label, so a compiler can warn when a new kind is left out.
QMessageBox::Icon iconOf(AlertKind kind) {
    switch (kind) {
        case AlertKind::information: return QMessageBox::Information;
        case AlertKind::warning: return QMessageBox::Warning;
        case AlertKind::critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A message box sizes itself to its layout's minimum: a spacer across its grid sets that width.
std::unique_ptr<QMessageBox> messageBox(const std::string& title, const std::string& message, AlertKind kind,
                                        QWidget* parent) {
    // The title goes in twice, as the window title and as the main text, because the message
    // itself is the informative text below it.
    auto box = std::make_unique<QMessageBox>(iconOf(kind), shown(title), shown(title), QMessageBox::NoButton, parent);
    box->setInformativeText(shown(message));
    // Names in the texts come from the user and from files: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    // The informative text has a label of its own. The loop reaches only labels that exist by now,
    // so it has to follow setInformativeText().
    for (auto* label : box->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    makeModal(*box);
    // The grid is Qt's own layout for the box. If it were of another type, the box would simply
    // keep its natural width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int width = QtDialogService::dialogWidth(*box, title, message);
        const QMargins margins = grid->contentsMargins();
        // The margins are taken off because they are added around the spacer again: a width of 360
        // with margins of 10 on each side needs a spacer of 340. It has no height and spans all
        // columns in a new last row.
        grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

// Builds Qt's filter string. A type "Images" with the extensions png and jpg becomes "Images
// (*.png *.jpg)", and ";;" separates the types. Extensions are expected without their dot.
QString nameFilters(const std::vector<FileTypeFilter>& types) {
    QStringList filters;
    for (const auto& type : types) {
        QStringList patterns;
        for (const auto& ext : type.extensions) patterns << QStringLiteral("*.") + toQString(ext);
        if (patterns.isEmpty()) patterns << QStringLiteral("*");  // a type without extensions: any file
        filters << toQString(type.description) + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
    }
    return filters.join(QStringLiteral(";;"));
}

// Expects the accept and file modes to be set already. Only the first selected path is returned.
std::optional<std::filesystem::path> runFileDialog(QFileDialog& dialog) {
    makeModal(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace

// A quarter of the message width plus 80, held between the two limits, is the starting point: a
// message 400 pixels long gives 180 and so 360, one of 1200 gives 380, one of 4000 gives 1080 and
// so 620. The title and the screen then correct it.
int QtDialogService::dialogWidth(const QWidget& dialog, const std::string& title, const std::string& message) {
    QFont bold = dialog.font();
    bold.setBold(true);
    // Measured in bold, the font makePrompt() gives its title label.
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(shown(title)) + 120;  // the icon and margins
    const int messageWidth = QFontMetrics(dialog.font()).horizontalAdvance(shown(message));
    // A long message takes about four lines before the dialog stops growing.
    int width = std::clamp(messageWidth / 4 + 80, kMinimumWidth, kMaximumWidth);
    // Applied after the clamp, so a title of 600 pixels makes the dialog 720 wide.
    width = std::max(width, titleWidth);
    // At most nine tenths of the usable screen: 900 of 1000 pixels.
    if (const QScreen* screen = dialog.screen()) width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    // The minimum has the last word: on a screen 380 pixels wide the line above gives 342, which
    // goes back up to 360.
    return std::max(width, kMinimumWidth);
}

std::unique_ptr<QMessageBox> QtDialogService::makeAlert(const std::string& title, const std::string& message,
                                                        AlertKind kind, QWidget* parent) {
    auto box = messageBox(title, message, kind, parent);
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

std::unique_ptr<QMessageBox> QtDialogService::makeConfirmation(const Confirmation& c, QWidget* parent) {
    auto box = messageBox(c.title, c.message, c.kind(), parent);
    QPushButton* cancel = box->addButton(toQString(c.cancelTitle), QMessageBox::RejectRole);
    // Both roles differ from RejectRole, which is what confirm() checks to tell a yes from a no.
    box->addButton(toQString(c.confirmTitle), c.destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    // Cancel answers both Return and Escape, so a hasty key press never confirms.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

// The caller owns the dialog, and the dialog owns its widgets: the pointer stored in `field` is
// valid only as long as the dialog lives.
std::unique_ptr<QDialog> QtDialogService::makePrompt(const TextPrompt& p, QLineEdit** field, QWidget* parent) {
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(shown(p.title));
    makeModal(*dialog);
    auto* layout = new QVBoxLayout(dialog.get());
    auto* title = new QLabel(shown(p.title), dialog.get());
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    // Without a message there is no label, so no empty gap above the text field.
    if (!p.message.empty()) {
        auto* message = new QLabel(shown(p.message), dialog.get());
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        layout->addWidget(message);
    }
    auto* edit = new QLineEdit(toQString(p.initialText), dialog.get());
    edit->setPlaceholderText(toQString(p.placeholder));
    // With the initial text selected, typing replaces it at once.
    edit->selectAll();
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(dialog.get());
    buttons->addButton(toQString(p.cancelTitle), QDialogButtonBox::RejectRole);
    QPushButton* accept = buttons->addButton(toQString(p.acceptTitle), QDialogButtonBox::AcceptRole);
    accept->setDefault(true);
    // The button box only emits signals; these connections are what close the dialog and set the
    // result that promptText() reads.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    layout->addWidget(buttons);
    // The width comes first because the wrapped message label needs more height the narrower it
    // is. The height is then asked for exactly this width.
    const int width = dialogWidth(*dialog, p.title, p.message);
    dialog->setFixedSize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                           : layout->totalSizeHint().height());
    if (field) *field = edit;
    return dialog;
}

void QtDialogService::alert(const std::string& title, const std::string& message, AlertKind kind) {
    makeAlert(title, message, kind, dialogParent())->exec();
}

bool QtDialogService::confirm(const Confirmation& c) {
    auto box = makeConfirmation(c, dialogParent());
    box->exec();
    // Read after exec() has returned, while the box still exists. No clicked button counts as a
    // no.
    return box->clickedButton() && box->buttonRole(box->clickedButton()) != QMessageBox::RejectRole;
}

std::optional<std::string> QtDialogService::promptText(const TextPrompt& p) {
    QLineEdit* field = nullptr;
    auto dialog = makePrompt(p, &field, dialogParent());
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    // An accepted empty field gives an empty string, which callers can tell from the nullopt of a
    // cancelled prompt.
    return field->text().toStdString();
}

std::optional<std::filesystem::path> QtDialogService::chooseSaveFile(const std::string& title,
                                                                     const std::string& proposedName,
                                                                     const std::vector<FileTypeFilter>& types) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The start path holds both the folder to open and the name to propose.
    QFileDialog dialog(dialogParent(), toQString(title), folder + QLatin1Char('/') + toQString(proposedName),
                       nameFilters(types));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile admits a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog);
}

std::optional<std::filesystem::path> QtDialogService::chooseOpenFile(const std::string& title,
                                                                     const std::vector<FileTypeFilter>& types) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(dialogParent(), toQString(title), folder, nameFilters(types));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

std::optional<std::filesystem::path> QtDialogService::chooseFolder(const std::string& title) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(dialogParent(), toQString(title), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Has an effect only in Directory mode, set just above.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return runFileDialog(dialog);
}

// Uses a save panel because a folder panel picks existing folders. Nothing is created here: the
// result is only the chosen path.
std::optional<std::filesystem::path> QtDialogService::chooseNewFolder(const std::string& title,
                                                                      const std::string& proposedName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(dialogParent(), toQString(title), folder + QLatin1Char('/') + toQString(proposedName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller refuses a name that is taken and lets the user choose again.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    return runFileDialog(dialog);
}

}  // namespace orv
