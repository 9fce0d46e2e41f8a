#pragma once
// The modal dialog of a wait for the stores' writes: what is being saved and a busy bar. It has
// no Cancel and Escape does not close it: the write must finish, and the owner closes the dialog
// when the wait is over.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include <string>
#include <vector>

class QProgressBar;

namespace orv {

class ElidedText;

class WriteWaitDialog : public QDialog {
    Q_OBJECT
public:
    // `names`: the documents whose writes are waited for.
    explicit WriteWaitDialog(const std::vector<std::string>& names, QWidget* parent = nullptr);

    QString text() const;
    QProgressBar* progressBar() const { return bar_; }
    // Ends the dialog; nothing else does.
    void finish();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ElidedText* label_;
    QProgressBar* bar_;
    bool finished_ = false;
};

}  // namespace orv
