#pragma once
// The line a record editor shows while the record it edits was changed or deleted elsewhere: a
// warning sign, the notice, and "Reload" where there is another version to take. Hidden while
// there is nothing to tell.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QFrame>

#include <string>

class QLabel;
class QPushButton;

namespace orv {

class StoredRecordNotice : public QFrame {
    Q_OBJECT
public:
    explicit StoredRecordNotice(QWidget* parent = nullptr);

    // Shows `notice` (hidden when empty), with "Reload" when `offerReload`.
    void tell(const std::string& notice, bool offerReload);

    QLabel* text() const { return text_; }
    QPushButton* reloadButton() const { return reload_; }

private:
    QLabel* text_;
    QPushButton* reload_;
};

}  // namespace orv
