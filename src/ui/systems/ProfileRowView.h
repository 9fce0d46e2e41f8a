#pragma once
// One pill of the world editor: "Title:" in bold and its value, wrapping as needed, then an
// optional control at the trailing edge (a row's edit menu); or several title and value pairs
// side by side on one line (the read-outs of density and day and year). Values can be replaced
// while the row stays, so a control inside keeps the keyboard focus.

#include <QStringList>
#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;

namespace orv {

class ProfileRowView : public QWidget {
    Q_OBJECT
public:
    ProfileRowView(const QStringList& titles, int viewWidth, QWidget* parent = nullptr);

    void setValues(const QStringList& values);
    void setValue(const QString& value) { setValues({value}); }
    QString value(int index = 0) const;
    // The first value as rich text, for a figure with a symbol of the icon font inline.
    void setValueHtml(const QString& html);
    // Placed after the flexible space; the row takes ownership.
    void setTrailingControl(QWidget* control);
    // The pencil that opens a row's menu of choices, named "Edit <row>", for the trailing edge.
    static QToolButton* editMenuButton(const QString& rowName, QMenu* menu, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QLabel*> values_;
    QWidget* trailing_ = nullptr;
};

}  // namespace orv
