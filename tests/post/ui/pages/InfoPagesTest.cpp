/*
 * Opens the information pages in the running application and checks what they ask the server, what
 * they draw and where their text lies. About and contact fetch their text, services and rules
 * takes it from its page entry, and help and web entries load a web view. A test sets the server's
 * answer before opening the page, because opening sends the request, and then waits with
 * answered(path, n), where n counts the requests to that path so far. The free functions turn a
 * page into text boxes and line gaps that can be compared.
 */
#include "post/ui/pages/AboutUs.h"
#include "post/ui/pages/ContactUs.h"
#include "post/ui/pages/Help.h"
#include "post/ui/pages/ServicesAndRules.h"
#include "post/ui/pages/WebView.h"

#include "../../../../src/WebView.h"
#include "HomeScreenTesting.h"
#include "ScrollVQ.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextLayout.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/SetLocatoinByGPS.h"
#include "stageManager/StageManager.h"
#include "support/RecordingWebView.h"

#include <gtest/gtest.h>

#include <functional>

namespace post::ui::pages {

namespace {

const QString aboutPath = QStringLiteral("/api/mainapi/about");
const QString contactPath = QStringLiteral("/api/mainapi/contact");

// Wraps the text in the envelope the pages expect. Here Result is a plain string, while the
// contact answer carries an object in its place.
QByteArray aboutAnswer(const QString& text, int errorId = 0)
{
    return QJsonDocument(QJsonObject{{"ErrorId", errorId}, {"ErrorTitle", ""}, {"Result", text}})
        .toJson(QJsonDocument::Compact);
}

using platform::display::Bitmap;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::TextField;

using ShownTexts = QList<std::pair<QString, QRectF>>;

// Every text the part draws, shown and not empty, with its box in the page:
// the fields, and the pictures a paragraph draws its text into.
void collectShownTexts(const DisplayObject& part, const DisplayObject& page, ShownTexts& texts)
{
    // A hidden part takes its whole subtree out of the list, whatever its children say of
    // themselves.
    if (!part.visible())
        return;
    // A field or a picture ends the walk at that point; anything below it is not visited.
    if (const auto* field = qobject_cast<const TextField*>(&part)) {
        if (!field->text().isEmpty())
            texts.append({field->text(), field->getBounds(&page)});
        return;
    }
    // Every picture with content is listed, not just a paragraph's, so an ordinary image lying
    // over a text would also be reported, as "(picture)".
    if (const auto* picture = qobject_cast<const Bitmap*>(&part)) {
        if (picture->hasContent())
            texts.append({QStringLiteral("(picture)"), picture->getBounds(&page)});
        return;
    }
    if (const auto* holder = qobject_cast<const Container*>(&part))
        for (int i = 0; i < holder->numChildren(); ++i)
            collectShownTexts(*holder->getChildAt(i), page, texts);
}

// The page is both the start of the walk and the coordinate space, so all the boxes can be
// compared directly.
ShownTexts shownTexts(const DisplayObject& page)
{
    ShownTexts texts;
    collectShownTexts(page, page, texts);
    return texts;
}

// The texts that lie over one another, as "one | other; ...".
std::string overlaps(const ShownTexts& texts)
{
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[i].second.intersects(texts[j].second))
                found << texts[i].first + QStringLiteral(" | ") + texts[j].first;
    // An empty result means that nothing overlaps; otherwise the failing check prints the pairs by
    // their text.
    return found.join(QStringLiteral("; ")).toStdString();
}

// How far each line of the paragraph's text stops short of its right edge.
QList<double> shortOfTheRightEdge(const appManager::displayContentElemets::TextParag& paragraph)
{
    const TextField& field = *paragraph.getTextField();
    QList<double> gaps;
    for (int i = 0; i < field.numLines(); ++i) {
        const platform::text::LineMetrics line = field.engine().lineMetrics(i);
        gaps << field.width() - platform::text::TextLayout::gutter - (line.x + line.width);
    }
    return gaps;
}

class InfoPagesTest : public HomeScreenTest
{
protected:
    // Drops the connection for this path, which the page meets as a failed connection and not as
    // an answer with an error.
    void dropAll(const QString& path)
    {
        StandIn::Behaviour drop;
        drop.mode = "drop";
        server.setBehaviour(path, drop);
    }
    void goHome()
    {
        appManager::App::changePage(QStringLiteral("home"), 0);
        settle();
    }
};

TEST_F(InfoPagesTest, AboutShowsTheStoredTextFirstThenTheFreshOneInAPageThatScrolls)
{
    startApp();
    const QString first = QStringLiteral("متن نخست درباره ما");
    answerJson(aboutPath, aboutAnswer(first));
    AboutUs& page = open<AboutUs>(QStringLiteral("about"));
    ASSERT_TRUE(answered(aboutPath, 1));
    EXPECT_FALSE(page.preLoader()->visible());
    EXPECT_EQ(sentTo(aboutPath).first().method, "GET");
    EXPECT_FALSE(page.text()->text().isEmpty());
    const QString firstShown = page.text()->text();
    ASSERT_NE(page.scroller(), nullptr);
    // The scroll window grows with the stage: a stage 100 taller than the design gives a mask
    // 996.2 high.
    const double tallerBy = stageManager::StageManager::stageDelta().height();
    EXPECT_EQ(page.scroller()->maskRect(), QRectF(0, 0, 768, 896.2 + tallerBy));
    // Past the page's foot by the room that lets its end scroll out above the footer.
    EXPECT_EQ(page.scroller()->targetRect(), QRectF(0, 0, 768, page.getBounds(&page).bottom() + AboutUs::footRoom));

    goHome();
    // The delay leaves time to see the stored text before the fresh one replaces it.
    answerLater(aboutPath, aboutAnswer(QStringLiteral("متن تازه و بلندتر درباره ما")), 400);
    AboutUs& again = open<AboutUs>(QStringLiteral("about"));
    EXPECT_EQ(again.text()->text(), firstShown) << "the stored answer comes at once";
    const ScrollVQ* storedScroller = again.scroller();
    // The second request shows that the stored answer does not take the place of asking the server
    // again.
    ASSERT_TRUE(answered(aboutPath, 2));
    // An answer sent by the server is not yet on the page, so this waits for the text itself to
    // change.
    pumpUntil([&] { return again.text()->text() != firstShown; }, 2000);
    settle(2);
    EXPECT_NE(again.text()->text(), firstShown);
    // The scroller is built anew with the fresh text, since its target height comes from the
    // page's content.
    EXPECT_NE(again.scroller(), storedScroller);
}

TEST_F(InfoPagesTest, ContactShowsTheAddressAndBothLinesButNotTheCode)
{
    startApp();
    const QJsonObject details{{"Address", "تهران، خیابان نمونه، پلاک ۱"}, {"Code", "7777"},
                              {"Call", "تلفن گویا ۱۵۹۵"}, {"Phone", "021-88776655"}};
    answerJson(contactPath,
               QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", details}})
                   .toJson(QJsonDocument::Compact));
    ContactUs& page = open<ContactUs>(QStringLiteral("contact"));
    ASSERT_TRUE(answered(contactPath, 1));
    EXPECT_EQ(sentTo(contactPath).first().method, "GET");
    EXPECT_FALSE(page.preLoader()->visible());
    EXPECT_FALSE(page.address()->text().isEmpty());
    // The Persian line is compared in its shaped form, the phone number below exactly as it was
    // sent.
    EXPECT_EQ(page.call1()->text(), shaped(QStringLiteral("تلفن گویا ۱۵۹۵")));
    EXPECT_EQ(page.call2()->text(), "021-88776655") << "the second line reads left to right";
    // The code is part of the answer, so finding it in none of the three fields shows that the
    // page leaves it out.
    for (const QString& shown : {page.address()->text(), page.call1()->text(), page.call2()->text()})
        EXPECT_FALSE(shown.contains(QStringLiteral("7777")));
}

TEST_F(InfoPagesTest, ARefusalOnlyHidesTheBusyIndicator)
{
    startApp();
    // A refusal is an answered call with a negative ErrorId. Unlike a dropped connection it ends
    // the waiting.
    answerJson(contactPath, R"({"ErrorId":-3,"ErrorTitle":"خطا","Result":null})");
    ContactUs& page = open<ContactUs>(QStringLiteral("contact"));
    ASSERT_TRUE(answered(contactPath, 1));
    EXPECT_FALSE(page.preLoader()->visible());
    EXPECT_EQ(page.call1()->text(), QString());
    EXPECT_EQ(message(), QString()) << "no message";
}

// A failed connection is tried again 4000 ms later under the busy
// indicator; once the page has gone, nothing is tried again.
TEST_F(InfoPagesTest, AFailedConnectionIsTriedAgainAfterFourSecondsWhileThePageIsShown)
{
    startApp();
    dropAll(aboutPath);
    qint64 failedAt = -1;
    // Keeps the time of the first failure; later ones must not move the point the retry is
    // measured from.
    const platform::events::Callback failure([&] {
        if (failedAt < 0)
            failedAt = clock().elapsed();
    });
    // The dispatcher is shared and the callback refers to local variables, so it is kept in a
    // named object and removed at the end of the test.
    restPymService::RestPymService::eventDispatcher().addEventListener(restPymService::RestPymEvent::CONNECTION_ERROR,
                                                                       failure);
    AboutUs& page = open<AboutUs>(QStringLiteral("about"));
    ASSERT_TRUE(pumpUntil([&] { return failedAt >= 0; }));
    // A condition that stays false makes this run for its full limit, giving requests under way
    // time to reach the server before they are counted.
    pumpUntil([] { return false; }, 300);
    const qsizetype failed = sentTo(aboutPath).size();
    // Counts from the failure and not from now. If it failed at 120 and the clock stands at 130,
    // this advances 3980 to 4110, 10 ms before the retry is due at 4120.
    advance(failedAt + 3990 - clock().elapsed());
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(sentTo(aboutPath).size(), failed) << "not before 4000 ms";
    // Ends 10 ms after the retry is due.
    advance(20);
    ASSERT_TRUE(answered(aboutPath, failed + 1)) << "sent again after 4000 ms";
    EXPECT_TRUE(page.preLoader()->visible()) << "still waiting";

    goHome();
    pumpUntil([] { return false; }, 300);
    // Counted after leaving and a further wait, so a request already on its way is not taken for a
    // new attempt.
    const qsizetype beforeLeaving = sentTo(aboutPath).size();
    // Five times the retry delay, enough for a forgotten timer to show itself.
    advance(20000);
    settle(5);
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(sentTo(aboutPath).size(), beforeLeaving) << "a page that is gone asks nothing";
    restPymService::RestPymService::eventDispatcher().removeEventListener(restPymService::RestPymEvent::CONNECTION_ERROR,
                                                                          failure);
}

// While the answer is awaited and once it is shown, each text of an
// information page stands clear of the others (no sample caption of a
// shared component under the page's own), and the position button, which
// belongs to the map picker alone, is not shown over the page.
TEST_F(InfoPagesTest, TheInformationPagesDrawNoTextOverAnotherAndNoPositionButton)
{
    startApp();
    const QJsonObject details{{"Address", "تهران، خیابان نمونه، پلاک ۱"}, {"Code", "7777"},
                              {"Call", "تلفن گویا ۱۵۹۵"}, {"Phone", "021-88776655"}};
    const QByteArray contactAnswer =
        QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", details}}).toJson(QJsonDocument::Compact);
    // Each page type is opened through a function returning the common base, so one loop can check
    // them all.
    struct Case {
        QString id;
        QString path; // empty for a page that asks nothing
        QByteArray answer;
        std::function<DisplayObject&()> open;
    };
    const std::vector<Case> cases{
        {"about", aboutPath, aboutAnswer(QStringLiteral("شرکت ملی پست، ارائه دهنده خدمات پستی در سراسر کشور")),
         [&]() -> DisplayObject& { return open<AboutUs>(QStringLiteral("about")); }},
        {"contact", contactPath, contactAnswer,
         [&]() -> DisplayObject& { return open<ContactUs>(QStringLiteral("contact")); }},
        {"helpPage", {}, {}, [&]() -> DisplayObject& { return open<Help>(QStringLiteral("helpPage")); }},
        {"servicesAndRules", {}, {},
         [&]() -> DisplayObject& { return open<ServicesAndRules>(QStringLiteral("servicesAndRules")); }},
    };
    // The button is part of the tree even when it is not shown, so it is looked up once and its
    // visibility is checked for each page.
    const SetLocatoinByGPS& positionButton = found<SetLocatoinByGPS>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // A late answer keeps the page in its loading state long enough to be measured.
        if (!c.path.isEmpty())
            answerLater(c.path, c.answer, 400);
        // Taken before the page opens, so that asked + 1 below means the request of this very
        // page.
        const qsizetype asked = c.path.isEmpty() ? 0 : sentTo(c.path).size();
        const DisplayObject& page = c.open();
        const ShownTexts loading = shownTexts(page);
        EXPECT_EQ(overlaps(loading), "") << "while loading";
        EXPECT_FALSE(positionButton.visible());
        // A page that asks nothing has no second state to compare.
        if (c.path.isEmpty())
            continue;
        ASSERT_TRUE(answered(c.path, asked + 1));
        pumpUntil([] { return false; }, 600);
        settle(4);
        const ShownTexts loaded = shownTexts(page);
        // More texts than while loading prove that the answer is drawn; without this the overlap
        // check could pass on an unchanged page.
        EXPECT_GT(loaded.size(), loading.size()) << "the answer is shown";
        EXPECT_EQ(overlaps(loaded), "") << "once answered";
        EXPECT_FALSE(positionButton.visible());
    }
}

// The server's Persian text reads from the right: every line, the last and
// a lone short one too, ends at the paragraph's right edge.
TEST_F(InfoPagesTest, TheServersTextsStartAtTheRightEdge)
{
    startApp();
    // Long enough to wrap, so that full lines and a shorter last line are both measured.
    answerJson(aboutPath, aboutAnswer(QStringLiteral(
                              "شرکت ملی پست، ارائه دهنده خدمات پستی در سراسر کشور است و با هزاران دفتر و نماینده "
                              "در شهرها و روستاها، مرسولات مردم را با امنیت و سرعت به مقصد می رساند")));
    const AboutUs& about = open<AboutUs>(QStringLiteral("about"));
    ASSERT_TRUE(answered(aboutPath, 1));
    const QList<double> aboutGaps = shortOfTheRightEdge(*about.text());
    // With a single line the loop below would say nothing about how wrapped lines are placed.
    ASSERT_GT(aboutGaps.size(), 1) << "a text of several lines";
    for (double gap : aboutGaps)
        EXPECT_NEAR(gap, 0, 1);

    const QJsonObject details{{"Address", "تهران، خیابان نمونه، پلاک ۱"}, {"Code", "7777"},
                              {"Call", "تلفن گویا ۱۵۹۵"}, {"Phone", "021-88776655"}};
    answerJson(contactPath, QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", details}})
                                .toJson(QJsonDocument::Compact));
    const ContactUs& contact = open<ContactUs>(QStringLiteral("contact"));
    ASSERT_TRUE(answered(contactPath, 1));
    const QList<double> addressGaps = shortOfTheRightEdge(*contact.address());
    // Exactly one line, the case where nothing but the alignment brings the text to the right
    // edge.
    ASSERT_EQ(addressGaps.size(), 1);
    EXPECT_NEAR(addressGaps.first(), 0, 1) << "one short line, at the right";

    contents::PageData entry;
    entry.createPageFor(ServicesAndRules::staticMetaObject, QStringLiteral("بیمه مرسولات"), QVariant(),
                        QStringLiteral("shortRules"));
    // The entry has to be registered before open() can find the page by its id.
    contents::Contents::addSinglePageData(entry);
    const QList<double> rulesGaps = shortOfTheRightEdge(*open<ServicesAndRules>(QStringLiteral("shortRules")).text());
    ASSERT_EQ(rulesGaps.size(), 1);
    EXPECT_NEAR(rulesGaps.first(), 0, 1) << "the page entry's own text too";
}

TEST(HelpAddress, JoinsTheDomainAndThePathWithOneSlash)
{
    // The configuration is shared by the whole process, so the domain is put back once the loop is
    // done.
    const QString saved = contents::Contents::config().domain;
    // One, none and two slashes at the end must all lead to the same address.
    for (const char* domain : {"https://api.post.example/", "https://api.post.example", "https://api.post.example//"}) {
        contents::Contents::config().domain = QString::fromLatin1(domain);
        EXPECT_EQ(Help::address(), "https://api.post.example/post/index.html") << domain;
    }
    contents::Contents::config().domain = saved;
}

// The help page lays a web view over its rectangle while it is shown: a new
// one each time it comes back.
TEST_F(InfoPagesTest, TheHelpPagesWebViewLivesWhileThePageIsShown)
{
    // Set up before the application starts, so that the web views it makes are recorded.
    RecordingWebViews views;
    startApp();
    // The checks count from here, so web views made during the start do not matter.
    const std::size_t before = views.made().size();
    open<Help>(QStringLiteral("helpPage"));
    // The leading :: selects the global WebView; without it the name would mean the page class of
    // this namespace.
    ASSERT_TRUE(::WebView::isActive());
    ASSERT_EQ(views.made().size(), before + 1);
    ASSERT_FALSE(views.last().loads.empty());
    EXPECT_EQ(views.last().loads.back().url, QUrl(Help::address()));
    goHome();
    EXPECT_FALSE(::WebView::isActive());
    open<Help>(QStringLiteral("helpPage"));
    EXPECT_TRUE(::WebView::isActive());
    // Two more than at the start: coming back makes a second view and does not reuse the first.
    EXPECT_EQ(views.made().size(), before + 2);
}

TEST_F(InfoPagesTest, AWebViewEntryWithoutContentOrDataShowsItsTitleAsHtml)
{
    RecordingWebViews views;
    startApp();
    contents::PageData entry;
    entry.createPageFor(WebView::staticMetaObject, QString(""), QVariant(), QStringLiteral("webEntry"));
    // With neither content nor data in the entry, the title is what remains to show, and it is
    // loaded as HTML, tags included.
    entry.title = QStringLiteral("<p>راهنما</p>");
    contents::Contents::addSinglePageData(entry);
    open<WebView>(QStringLiteral("webEntry"));
    settle(4);
    ASSERT_FALSE(views.made().empty());
    ASSERT_FALSE(views.last().loads.empty());
    EXPECT_EQ(views.last().lastHtml(), entry.title);
}

TEST_F(InfoPagesTest, ServicesAndRulesShowsItsEntrysContent)
{
    startApp();
    contents::PageData entry;
    // The text travels in the entry itself, so this page needs no answer from the server.
    entry.createPageFor(ServicesAndRules::staticMetaObject, QStringLiteral("ارسال اشیای قیمتی تنها با بیمه ممکن است."),
                        QVariant(), QStringLiteral("rulesEntry"));
    contents::Contents::addSinglePageData(entry);
    ServicesAndRules& page = open<ServicesAndRules>(QStringLiteral("rulesEntry"));
    EXPECT_FALSE(page.text()->text().isEmpty());

    // The service desk's row opens the shipped entry: a page with its text, not a blank card.
    const ServicesAndRules& shipped = open<ServicesAndRules>(QStringLiteral("servicesAndRules"));
    // More than five lines means the entry's real text is laid out; a check for non-empty text
    // would also accept a single stray word.
    EXPECT_GT(shipped.text()->getTextField()->numLines(), 5);
}

} // namespace

} // namespace post::ui::pages
