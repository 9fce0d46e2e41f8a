#include "ui/app/QtDialogService.h"

#include "ui/app/QtText.h"
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace orv {

namespace {

QWidget* dialogParent() { return QApplication::activeWindow(); }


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

std::filesystem::path toPath(const QString& file) { return std::filesystem::path(file.toStdString()); }

}  // namespace

void QtDialogService::alert(const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Warning, toQString(title), toQString(title), QMessageBox::Ok, dialogParent());
    box.setInformativeText(toQString(message));
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

bool QtDialogService::confirm(const Confirmation& c) {
    QMessageBox box(QMessageBox::Warning, toQString(c.title), toQString(c.title), QMessageBox::NoButton, dialogParent());
    box.setInformativeText(toQString(c.message));
    box.setWindowModality(Qt::WindowModal);
    QPushButton* cancel = box.addButton(toQString(c.cancelTitle), QMessageBox::RejectRole);
    QPushButton* accept =
        box.addButton(toQString(c.confirmTitle), c.destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == accept;
}

std::optional<std::string> QtDialogService::promptText(const TextPrompt& p) {
    QDialog dialog(dialogParent());
    dialog.setWindowTitle(toQString(p.title));
    dialog.setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLabel(toQString(p.title), &dialog);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    if (!p.message.empty()) {
        auto* message = new QLabel(toQString(p.message), &dialog);
        message->setWordWrap(true);
        layout->addWidget(message);
    }
    auto* field = new QLineEdit(toQString(p.initialText), &dialog);
    field->setPlaceholderText(toQString(p.placeholder));
    field->selectAll();
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(toQString(p.cancelTitle), QDialogButtonBox::RejectRole);
    QPushButton* accept = buttons->addButton(toQString(p.acceptTitle), QDialogButtonBox::AcceptRole);
    accept->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return field->text().toStdString();
}

std::optional<std::filesystem::path> QtDialogService::chooseSaveFile(const std::string& title,
                                                                     const std::string& proposedName,
                                                                     const std::vector<FileTypeFilter>& types) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(dialogParent(), toQString(title),
                                                      folder + QLatin1Char('/') + toQString(proposedName), nameFilters(types));
    if (file.isEmpty()) return std::nullopt;
    return toPath(file);
}

std::optional<std::filesystem::path> QtDialogService::chooseOpenFile(const std::string& title,
                                                                     const std::vector<FileTypeFilter>& types) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getOpenFileName(dialogParent(), toQString(title), folder, nameFilters(types));
    if (file.isEmpty()) return std::nullopt;
    return toPath(file);
}

}  // namespace orv
