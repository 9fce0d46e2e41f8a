#pragma once
// The content of the "Traveller Wiki" window: a header with back, forward, the search field, a
// progress indicator and "Open in Browser", the disclaimer, then the error, the article, the
// hits or the placeholder. It holds no state of its own: it shows the application's one wiki
// browser and every control acts on it, so closing the window loses nothing.

#include <QPointer>
#include <QWidget>

#include "ui/wiki/WikiArticleWebView.h"

class QLabel;
class QLineEdit;
class QStackedLayout;
class QToolButton;

namespace orv {

struct AppContext;
class BusySpinner;
class ContentUnavailableView;
class TravellerWikiBrowser;
class WikiResultsList;

class TravellerWikiWindow : public QWidget {
    Q_OBJECT
public:
    // `decode` reads the article's pictures (none are fetched without it).
    TravellerWikiWindow(AppContext& context, WikiArticleWebView::ImageDecoder decode, QWidget* parent = nullptr);

    QToolButton* backButton() const { return back_; }
    QToolButton* forwardButton() const { return forward_; }
    QLineEdit* searchField() const { return field_; }
    BusySpinner* progress() const { return progress_; }
    QToolButton* openInBrowserButton() const { return openInBrowser_; }
    ContentUnavailableView* errorView() const { return error_; }
    ContentUnavailableView* emptyView() const { return empty_; }
    WikiResultsList* resultsList() const { return results_; }
    // Null unless an article is on show.
    WikiArticleWebView* articleView() const { return article_; }
    // What the content area shows now.
    QWidget* content() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showContent(QWidget* widget);
    void openOutside(const QString& address);

    AppContext& context_;
    TravellerWikiBrowser& wiki_;
    WikiArticleWebView::ImageDecoder decode_;
    QToolButton* back_;
    QToolButton* forward_;
    QLineEdit* field_;
    BusySpinner* progress_;
    QToolButton* openInBrowser_;
    QStackedLayout* stack_;
    ContentUnavailableView* error_;
    ContentUnavailableView* empty_;
    WikiResultsList* results_;
    QPointer<WikiArticleWebView> article_;
};

}  // namespace orv
