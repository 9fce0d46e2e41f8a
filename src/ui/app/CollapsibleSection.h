#pragma once
// A titled section whose content can be shown or hidden by clicking its header.

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace orv {

class CollapsibleSection : public QWidget {
    Q_OBJECT
public:
    explicit CollapsibleSection(const QString& title, QWidget* parent = nullptr);

    // Takes ownership of `content`, replacing the previous content.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    void setTitle(const QString& title);
    QToolButton* header() const { return header_; }

Q_SIGNALS:
    void expandedChanged(bool expanded);

private:
    void refresh();

    QToolButton* header_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    bool expanded_ = false;
};

}  // namespace orv
