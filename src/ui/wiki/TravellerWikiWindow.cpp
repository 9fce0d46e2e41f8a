/*
 * Shows the shared wiki browser's state and turns input into calls on it. Each control calls the
 * browser, its changed signal leads to refresh(), and refresh() redraws the header and picks one
 * of four content widgets from a single WikiWindowState. Three of these live as long as the
 * window, while the article view is made when an article appears and dropped when something else
 * takes its place. Addresses meant for the system, from the header button or from a link in an
 * article, pass through openOutside().
 */
#include "ui/wiki/TravellerWikiWindow.h"

#include "core/app/LinkPolicy.h"
#include "core/wiki/TravellerWikiBrowser.h"
#include "core/wiki/WikiWindowState.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/QtText.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/SignalBridge.h"
#include "ui/sectors/BusySpinner.h"
#include "ui/wiki/WikiResultsList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

// The browser pointer in the context is dereferenced here, so it must be set. Context and browser
// are held by reference and must outlive the window.
TravellerWikiWindow::TravellerWikiWindow(AppContext& context, WikiArticleWebView::ImageDecoder decode,
                                         QWidget* parent)
    : QWidget(parent), context_(context), wiki_(*context.wiki), decode_(std::move(decode)) {
    setMinimumSize(560, 480);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(8, 8, 8, 8);
    header->setSpacing(8);
    back_ = iconToolButton("chevron.left", tr("Back"), this);
    forward_ = iconToolButton("chevron.right", tr("Forward"), this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(tr("Search the Traveller Wiki"));
    field_->setAccessibleName(tr("Search the Traveller Wiki"));
    field_->setClearButtonEnabled(true);
    progress_ = new BusySpinner(this);
    openInBrowser_ = iconToolButton("safari", tr("Open in Browser"), this);
    header->addWidget(back_);
    header->addWidget(forward_);
    header->addWidget(field_, 1);
    header->addWidget(progress_);
    header->addWidget(openInBrowser_);
    column->addLayout(header);

    auto* disclaimer = new QLabel(tr("The Traveller Wiki contains both canon and fan-created articles. Don't take "
                                     "anything on this site as official. Always verify information from official "
                                     "sources."),
                                  this);
    disclaimer->setWordWrap(true);
    disclaimer->setTextFormat(Qt::PlainText);
    QFont caption = disclaimer->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.9);
    disclaimer->setFont(caption);
    disclaimer->setForegroundRole(QPalette::PlaceholderText);
    disclaimer->setContentsMargins(6, 2, 6, 8);
    column->addWidget(disclaimer);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    stack_ = new QStackedLayout;
    error_ = new ContentUnavailableView(tr("Couldn't Load Article"), "exclamationmark.triangle", QString(), this);
    empty_ = new ContentUnavailableView(tr("Search the Traveller Wiki"), "magnifyingglass",
                                        toQString(wikiEmptyDescription(wiki_.service().baseAddress())), this);
    results_ = new WikiResultsList(this);
    // A stacked layout makes its first widget current, so content() is never null from here on.
    // The article view is not added here but in refresh().
    stack_->addWidget(error_);
    stack_->addWidget(empty_);
    stack_->addWidget(results_);
    column->addLayout(stack_, 1);

    connect(back_, &QToolButton::clicked, this, [this] { wiki_.goBack(); });
    connect(forward_, &QToolButton::clicked, this, [this] { wiki_.goForward(); });
    // textEdited, unlike textChanged, is not emitted by setText(), so text written by refresh() is
    // not sent back to the browser.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) { wiki_.setSearchText(text.toStdString()); });
    connect(field_, &QLineEdit::returnPressed, this, [this] { wiki_.search(); });
    // The address is read at the moment of the click, so it belongs to what the browser holds
    // then.
    connect(openInBrowser_, &QToolButton::clicked, this, [this] {
        if (const auto address = wikiWindowState(wiki_).browserAddress)
            openOutside(toQString(*address));
    });
    connect(results_, &WikiResultsList::chosen, this,
            [this](const QString& title) { wiki_.openArticle(title.toStdString()); });
    connectSignal(this, wiki_.changed, [this](WikiBrowserChanges) { refresh(); });
    // The browser may already hold an article or results from before this window was made, so its
    // state is drawn at once.
    refresh();
}

QWidget* TravellerWikiWindow::content() const { return stack_->currentWidget(); }

// Puts the cursor in the search field each time the window is shown, ready for typing.
void TravellerWikiWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    field_->setFocus(Qt::OtherFocusReason);
}

// Redraws everything whatever the change was. That is cheap to repeat because the field,
// showArticle() and showContent() each skip work when nothing differs.
void TravellerWikiWindow::refresh() {
    const WikiWindowState state = wikiWindowState(wiki_);
    back_->setEnabled(state.canGoBack);
    forward_->setEnabled(state.canGoForward);
    const QString text = toQString(wiki_.searchText());
    if (field_->text() != text)
        field_->setText(text);  // set elsewhere: a look-up from another screen
    progress_->setVisible(state.loading);
    openInBrowser_->setVisible(state.browserAddress.has_value());

    switch (state.content) {
        case WikiWindowContent::error:
            error_->setDescription(toQString(wiki_.errorMessage().value_or(std::string())));
            showContent(error_);
            break;
        case WikiWindowContent::article:
            if (!article_) {
                // A new view each time the article comes back into the content area.
                article_ = new WikiArticleWebView(wiki_.service().baseAddress(), this);
                // Has to come before showArticle(): pictures are collected while the page loads,
                // and without a source none are.
                article_->setImageSource(context_.tasks, wiki_.service(), decode_);
                connect(article_, &WikiArticleWebView::navigate, this,
                        [this](const QString& title) { wiki_.openArticle(title.toStdString()); });
                connect(article_, &WikiArticleWebView::openOutside, this, &TravellerWikiWindow::openOutside);
                stack_->addWidget(article_);
            }
            // Relies on wikiWindowState() naming the article content only while the browser holds
            // an article, since it is dereferenced unchecked.
            article_->showArticle(wiki_.article()->html);
            showContent(article_);
            break;
        case WikiWindowContent::results:
            results_->setResults(wiki_.results());
            showContent(results_);
            break;
        case WikiWindowContent::empty:
            showContent(empty_);
            break;
    }
}

// Switches the content area and passes the keyboard focus along. Asking for the widget already on
// show does nothing, so a refresh leaves focus and scroll position alone.
void TravellerWikiWindow::showContent(QWidget* widget) {
    QWidget* before = content();
    if (before == widget)
        return;
    // Must be read before the switch, because hiding the old widget makes Qt move the focus
    // elsewhere. Focus in the header does not count and stays there.
    QWidget* focused = focusWidget();
    const bool hadFocus = before && focused && (before == focused || before->isAncestorOf(focused));
    stack_->setCurrentWidget(widget);
    if (article_ && widget != article_) {
        // Deletion is deferred because this may run inside a signal from the article view itself,
        // when a followed link changes the browser. Clearing the pointer makes refresh() build a
        // new view next time.
        stack_->removeWidget(article_);
        article_->deleteLater();
        article_ = nullptr;
    }
    // The focus was in what went away: it goes on to what came, so the keyboard can read on.
    if (!hadFocus)
        return;
    // An article takes the focus itself, and results give it to their first row. With no rows, or
    // for the error and the placeholder, it returns to the search field.
    if (widget == article_)
        article_->setFocus(Qt::OtherFocusReason);
    else if (widget == results_ && !results_->rows().empty())
        results_->rows().front()->setFocus(Qt::OtherFocusReason);
    else
        field_->setFocus(Qt::OtherFocusReason);
}

// Does nothing when the context has no opener or the link is refused. The encoded bytes are kept
// in a local because the string view only points into them.
void TravellerWikiWindow::openOutside(const QString& address) {
    const QByteArray encoded = address.toUtf8();
    // Only web and mail addresses (a mail link only with a subject and body) reach the system.
    if (context_.openAddress &&
        isOpenableLink(std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size()))))
        context_.openAddress(address.toStdString());
}

}  // namespace orv
