// The desktop's web view in the real engine, offscreen.
#include "platform/graphics/Bitmap.h"
#include "platform/system/UrlOpener.h"
#include "platform/web/QtWebView.h"
#include "support/EngineTap.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"
#include "support/StandIn.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::web::WebView;
using platform::web::WebViewEvent;

class QtWebViewTest : public ManualRuntimeTest {
protected:
    // The opener's handler is static and the tests' handlers hold references to their local
    // variables. Clearing it in the destructor also covers a test that an ASSERT ends early.
    ~QtWebViewTest() override { platform::system::UrlOpener::setHandler({}); }
};

TEST_F(QtWebViewTest, ThePageNavigatesOnlyWhereItsOwnerLetsIt)
{
    QTemporaryDir folder;
    // The script exists on disk and can be loaded, so only the interceptor can keep it from
    // running. If it ran, it would navigate to an address that shows up in the notices.
    QFile script(folder.filePath("refused.js"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("go('unknown:/the-script-ran');");
    script.close();
    const QUrl base = QUrl::fromLocalFile(folder.path() + "/");

    QStringList opened;
    platform::system::UrlOpener::setHandler([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    std::shared_ptr<WebView> view = WebView::create(platform::web::Engine::System);
    QList<QUrl> asked;
    // Returning false refuses a request. Each address is recorded first, so the test can also tell
    // that the script was asked for at all.
    view->setRequestInterceptor([&asked](const QUrl& url) {
        asked << url;
        return !url.path().endsWith("refused.js");
    });
    QStringList notices;
    view->addEventListener(WebViewEvent::LOCATION_CHANGING, platform::events::Callback([&](WebViewEvent* e) {
        notices << e->location();
        // Only "unknown:" addresses are stopped here; "tel:" is let through so that it can reach
        // the opener.
        if (e->location().startsWith("unknown:"))
            e->preventDefault();
    }));
    view->addEventListener(WebViewEvent::COMPLETE,
                           platform::events::Callback([&](WebViewEvent* e) { notices << "complete " + e->location(); }));
    view->addEventListener(WebViewEvent::ERROR, platform::events::Callback([&](WebViewEvent* e) {
        notices << "error " + e->location();
        EXPECT_FALSE(e->errorText().isEmpty());
    }));
    view->setViewPort({0, 0, 200, 100});
    view->attach();

    // A tap tells whether the script was refused, then tries a second address.
    view->loadString("<html><body style='margin:0; height:100%; background:#00ff00'>"
                     "<script>var refused = false; function go(u) { location.href = u; }</script>"
                     "<script src='refused.js' onerror='refused = true'></script>"
                     "<div style='height:100px' onclick=\"go(refused ? 'unknown:/refused' : 'unknown:/ran'); "
                     "setTimeout(function () { go('tel:123'); }, 50);\"></div></body></html>",
                     base);
    ASSERT_TRUE(pumpUntil([&] { return !notices.isEmpty(); }));
    // A single notice means that loading the string itself announced no change of location and
    // that the refused script did not navigate.
    EXPECT_EQ(notices, QStringList{"complete " + base.toString()});
    notices.clear();
    // The tap lands in the middle of the div, which fills the 200 by 100 view port. The cast is
    // needed because tapEngine works on the concrete view.
    tapEngine(*static_cast<platform::web::QtWebView*>(view.get()), {100, 50});
    ASSERT_TRUE(pumpUntil([&] { return !opened.isEmpty(); })) << notices.join("\n").toStdString();
    // The first address says "refused", so the page saw the script fail. It was prevented and
    // never reached the opener; the "tel:" one, sent 50 ms later, did, and the page stayed where
    // it was.
    EXPECT_EQ(notices, (QStringList{"unknown:/refused", "tel:123"}));
    EXPECT_EQ(opened, QStringList{"tel:123"});
    EXPECT_EQ(view->location(), base.toString());
    EXPECT_TRUE(asked.contains(base.resolved(QUrl("refused.js"))));
    EXPECT_EQ(QColor(view->snapshot().pixel(100, 50)), QColor(0, 255, 0));
    // The bitmap is larger than the view port on purpose: (199, 99) is the last pixel the view
    // covers, and (250, 120) must keep the white it was filled with.
    platform::graphics::Bitmap bitmap(300, 150, false, 0xFFFFFFFF);
    ASSERT_TRUE(view->drawViewPortToBitmap(bitmap));
    EXPECT_EQ(QColor(bitmap.image().pixel(199, 99)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(bitmap.image().pixel(250, 120)), QColor(Qt::white));

    notices.clear();
    // No such file was made in the folder, so the load fails, and it must report the error without
    // a "complete" as well.
    const QUrl missing = base.resolved(QUrl("missing.html"));
    view->loadURL(missing);
    ASSERT_TRUE(pumpUntil([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices, QStringList{"error " + missing.toString()});

    view->dispose();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_TRUE(view->snapshot().isNull());
    // Nothing more happens to a disposed view.
    notices.clear();
    view->reload();
    view->loadURL(missing);
    view->attach();
    EXPECT_FALSE(view->isAttached());
    // Running the event loop gives a late notice the chance to arrive; without it the list would
    // be empty even if the view still reacted.
    pumpPending();
    EXPECT_TRUE(notices.isEmpty());
    pumpPending();
}

TEST_F(QtWebViewTest, TheStandInsHelpPageLoadsAndShowsItself)
{
    // Declared before the view, so the server is still there when the view is destroyed.
    StandIn standIn;
    ASSERT_TRUE(standIn.start());
    std::shared_ptr<WebView> view = WebView::create(platform::web::Engine::Default);
    QStringList notices;
    // Listening for errors too ends the wait as soon as a load fails, and the comparison below
    // then shows the error text.
    for (const QString& type : {WebViewEvent::COMPLETE, WebViewEvent::ERROR})
        view->addEventListener(type, platform::events::Callback([&](WebViewEvent* e) {
            notices << e->type() + " " + e->errorText();
        }));
    view->setViewPort({0, 0, 320, 240});
    view->attach();
    view->loadURL(standIn.url("/post/index.html"));
    ASSERT_TRUE(pumpUntil([&] { return !notices.isEmpty(); }));
    // The blank at the end is the separator followed by an empty error text.
    EXPECT_EQ(notices, QStringList{WebViewEvent::COMPLETE + " "});
    // The page's header band above its grey background, once it is painted.
    const QColor header(0x1B, 0x4F, 0x9C);
    // The page can report completion before its first paint, so the snapshot is polled. The null
    // check comes first because a null image has no pixel to read.
    EXPECT_TRUE(pumpUntil([&] {
        const QImage shot = view->snapshot();
        return !shot.isNull() && QColor(shot.pixel(5, 5)) == header;
    }));
    EXPECT_EQ(QColor(view->snapshot().pixel(5, 230)), QColor(0xEC, 0xEF, 0xF3));
    view->dispose();
    pumpPending();
}

TEST_F(QtWebViewTest, AnInnerFrameStartsNoOtherApplication)
{
    QStringList opened;
    // The handler accepts everything, so an empty list at the end means that it was not called,
    // not that it declined.
    platform::system::UrlOpener::setHandler([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    std::shared_ptr<WebView> view = WebView::create(platform::web::Engine::Default);
    QStringList notices;
    // The listener prevents nothing: the inner frame's address is announced, and it is the view
    // itself that must keep it from the opener.
    view->addEventListener(WebViewEvent::LOCATION_CHANGING, platform::events::Callback([&](WebViewEvent* e) {
        notices << (e->isMainFrame() ? "main " : "inner ") + e->location();
    }));
    view->setViewPort({0, 0, 200, 100});
    view->attach();
    view->loadString("<html><body><iframe src='mailto:post@example.org'></iframe></body></html>",
                     QUrl("https://example.org/"));
    ASSERT_TRUE(pumpUntil([&] { return !notices.isEmpty(); }));
    // The notice comes before any opening could, so pending events are run before the list is
    // checked for being empty.
    pumpPending();
    EXPECT_EQ(notices, QStringList{"inner mailto:post@example.org"});
    EXPECT_TRUE(opened.isEmpty());
    view->dispose();
    pumpPending();
}

} // namespace
