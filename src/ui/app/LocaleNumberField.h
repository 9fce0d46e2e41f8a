#pragma once
// The behaviour the locale number fields share: the field shows its value as the locale writes
// it, and what is typed becomes the value only when it is committed (Return, Enter, leaving the
// field, or commit() from a button that acts on the form), never per keystroke. Text that does
// not read leaves the value as it was, and the field shows that value again. A value set from
// outside (setValue of a subclass) replaces the text only when it differs from the field's
// value, so refreshing a form while the user types leaves the typing alone.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QLineEdit>

namespace orv {

class LocaleNumberField : public QLineEdit {
    Q_OBJECT
public:
    // Reads the text typed since the value was last shown; a new value is kept, shown and then
    // reported by the subclass's valueEdited. Otherwise the field shows its value again.
    void commit();

protected:
    explicit LocaleNumberField(QWidget* parent = nullptr);

    // Reads `text` and keeps the value it gives; true only when that value differs from the one
    // before (false too when the text does not read).
    virtual bool readText(const QString& text) = 0;
    // Emits the subclass's valueEdited with the kept value.
    virtual void reportEdit() = 0;
    // The value as the locale writes it.
    virtual QString valueText() const = 0;
    // Shows valueText(); call it from the constructor and when the value is set from outside.
    void showValue();
};

}  // namespace orv
