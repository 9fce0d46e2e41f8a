#pragma once
// The two reference windows: the UWP crib sheet ("uwp-reference") and the star classification
// page ("star-reference"). Both show a legend block, a divider and collapsed groups.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace orv {

class CollapsibleSection;
class VelmariUniverse;
struct AppContext;

class UWPReferenceView : public QWidget {
    Q_OBJECT
public:
    explicit UWPReferenceView(AppContext& context, QWidget* parent = nullptr);
    CollapsibleSection* group(const QString& title) const;
    bool showsTravellerTechLevels() const { return traveller_; }

private:
    void rebuild();

    std::shared_ptr<VelmariUniverse> universe_;
    QVBoxLayout* groups_;
    QWidget* list_ = nullptr;
    bool traveller_ = false;
};

class StarReferenceView : public QWidget {
    Q_OBJECT
public:
    explicit StarReferenceView(QWidget* parent = nullptr);
    CollapsibleSection* group(const QString& title) const;
};

}  // namespace orv
