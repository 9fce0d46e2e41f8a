#pragma once
// What the travel calculators' windows share: "System Not Found" or a scrolling column headed by
// the system's name and subtitle and closed by the help text; the following of the universe and
// of the campaigns; and the sound once a time was added to the campaign's date.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace orv {

class ContentUnavailableView;
class ElidedText;
class Gamemastering;
class UniverseChange;
class VelmariUniverse;

class TravelWindowFrame : public QWidget {
    Q_OBJECT
public:
    ~TravelWindowFrame() override;

    bool showsSystem() const;
    QString systemName() const;
    QString subtitle() const;

    // What sounds when a time is added; tests count it instead.
    std::function<void()> confirmationSound;

protected:
    // Reads `universe` (the open one) and the campaigns of `campaigns`, both outliving the window.
    TravelWindowFrame(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns, int minimumHeight,
                      QWidget* parent);

    // The column under the header, where the window adds its sections before finishContent.
    QWidget* content() const { return content_; }
    QVBoxLayout* column() const { return column_; }
    // A divider, the help text in small secondary type, and the room left below.
    void finishContent(const QString& help);
    // Calls `universeChanged` for every change of the universe, and `campaignsChanged` when the
    // selected campaign, its date or its code changed.
    void follow(std::function<void(const UniverseChange&)> universeChanged, std::function<void()> campaignsChanged);

    void showNotFound();
    // The header's texts, and the system instead of "System Not Found".
    void showHeader(const std::string& name, const std::string& subtitle);
    void showSubtitle(const std::string& subtitle);
    // After a press: the sound when the time was added.
    void confirmIf(bool added);

    static QFrame* divider(QWidget* parent);

    std::shared_ptr<VelmariUniverse> universe_;
    Gamemastering& campaigns_;

private:
    QStackedLayout* stack_;
    ContentUnavailableView* notFound_;
    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* column_;
    ElidedText* name_;
    QLabel* subtitle_;
};

}  // namespace orv
