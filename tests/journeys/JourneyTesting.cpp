#include "JourneyTesting.h"

#include "FarsiInputCorrection.h"
#include "Obj.h"
#include "UnicodeStatic.h"
#include "PopMenu1.h"
#include "PopMenu2.h"
#include "appManager/App.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "dataManager/GlobalStorage.h"
#include "platform/display/TextField.h"
#include "platform/native/OverlayHost.h"
#include "platform/render/Renderer.h"
#include "platform/system/UrlOpener.h"
#include "popForm/PopButton.h"
#include "popForm/PopField.h"
#include "popForm/PopMenuContenDisplay.h"
#include "popForm/PopMenuContent.h"
#include "post/core/SubmitRequestManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/ConnectionErrorAlarm.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/SplashScreen.h"
#include "support/EventPump.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>

using platform::display::DisplayObject;

void Journey::SetUp()
{
    server.setDemoCode(demoCode);
    RestClientTest::SetUp();
    post::core::UserManager::recovery = false;
    platform::system::UrlOpener::setHandler([](const QUrl&) { return true; });
    contents::Config::addServerOverrides(server.url().toString());
    // The presentation was seen on an earlier start.
    GlobalStorage::save(post::ui::pages::SplashScreen::storeKey, false);

    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromLatin1(test->test_suite_name()) + '.' + QString::fromLatin1(test->name());
    shots_.setPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../journeys/") + name.replace('/', '_'));
    shots_.removeRecursively();
    ASSERT_TRUE(shots_.mkpath(QStringLiteral(".")));

    root = platform::display::make<Post>();
    stage().addChild(root);
    settle(60);
    step(QStringLiteral("start"));
}

void Journey::TearDown()
{
    post::ui::pages::Hints::hide();
    if (root)
        stage().removeChild(root.get());
    root.reset();
    platform::system::UrlOpener::setHandler({});
    contents::Config::clearOverrides();
    GlobalStorage::close();
    post::core::SubmitRequestManager::DataSubmitRequest.reset();
}

void Journey::settle(int frames)
{
    for (int i = 0; i < frames; ++i) {
        advance(34);
        stepFrames(1);
    }
}

DisplayObject* Journey::shown(const QString& name)
{
    // The page's own parts before those of the frame around it (the header
    // has a button of the same name as many a page's).
    const auto pages = Obj::getAllChilds(QStringLiteral("pageManager_css"), &stage(), true);
    for (const DisplayObject* within : {pages.empty() ? nullptr : pages.front(), static_cast<DisplayObject*>(&stage())})
        if (within != nullptr)
            for (DisplayObject* part : Obj::getAllChilds(name, within, true))
                if (part != nullptr && Obj::getVisible(part) && Obj::isAccesibleByMouse(part, false))
                    return part;
    // Further down the page: a tap scrolls the page to it first.
    if (!pages.empty())
        for (DisplayObject* part : Obj::getAllChilds(name, pages.front(), true))
            if (part != nullptr && part->visible() && Obj::imInStage(part) && underTheFrame(*part))
                return part;
    return nullptr;
}

void Journey::tap(const QString& name, const QString& within)
{
    DisplayObject* part = shown(name);
    if (!within.isEmpty()) {
        part = nullptr;
        for (DisplayObject* holder : Obj::getAllChilds(within, &stage(), true))
            for (DisplayObject* candidate : Obj::getAllChilds(name, holder, true))
                if (part == nullptr && Obj::getVisible(candidate) && Obj::isAccesibleByMouse(candidate, false))
                    part = candidate;
    }
    ASSERT_NE(part, nullptr) << "nothing called " << name.toStdString() << " shows on " << page().toStdString();
    tapOn(*part, QStringLiteral("tap ") + name);
}

void Journey::tapText(const QString& caption)
{
    const QString shaped = UnicodeStatic::convert(caption);
    const platform::display::TextField* below = nullptr;
    for (DisplayObject* object : Obj::findAllClass(&platform::display::TextField::staticMetaObject, &stage())) {
        const auto* field = static_cast<platform::display::TextField*>(object);
        const QString text = field->text().trimmed();
        // Texts take no taps themselves: the tap goes to what shows under the words.
        if ((text == shaped || text == caption) && inView(*field))
            return tapOn(*field, QStringLiteral("tap ") + caption);
        // Further down the page: the page is scrolled to it first.
        if ((text == shaped || text == caption) && below == nullptr && Obj::imInStage(field)
            && !field->getBounds(&stage()).isEmpty())
            below = field;
    }
    if (below != nullptr)
        return tapOn(*below, QStringLiteral("tap ") + caption);
    FAIL() << "no " << caption.toStdString() << " shows on " << page().toStdString();
}

bool Journey::underTheFrame(const DisplayObject& part)
{
    // A page's part outside the page area lies under the header or the footer.
    const auto pages = Obj::getAllChilds(QStringLiteral("pageManager_css"), &stage(), true);
    const auto* holder = pages.empty() ? nullptr : qobject_cast<const platform::display::Container*>(pages.front());
    return holder != nullptr && holder->contains(&part) && !pageArea().contains(part.getBounds(&stage()).center());
}

QRectF Journey::pageArea()
{
    // The footer, and the connection banner while it shows, lie over the
    // foot of the page area.
    QRectF area = contents::Contents::config().pageRect();
    for (const QMetaObject* cover :
         {&post::ui::pages::Footer::staticMetaObject, &post::ui::pages::ConnectionErrorAlarm::staticMetaObject})
        for (DisplayObject* part : Obj::findAllClass(cover, &stage()))
            if (Obj::getVisible(part) && Obj::imInStage(part))
                area.setBottom(std::min(area.bottom(), part->getBounds(&stage()).top()));
    return area;
}

void Journey::bringIntoView(const DisplayObject& part)
{
    // The page is dragged as a finger would, from its empty left margin,
    // until the part's centre shows in the page area.
    const QRectF area = pageArea();
    for (int attempt = 0; attempt < 12; ++attempt) {
        const QPointF centre = part.getBounds(&stage()).center();
        if (!underTheFrame(part) || !Obj::imInStage(&part))
            return;
        const bool below = centre.y() > area.center().y();
        const QPointF from(area.left() + 30, area.top() + area.height() * (below ? 0.75 : 0.25));
        const QPointF to(from.x(), area.top() + area.height() * (below ? 0.35 : 0.65));
        scroll(from, to);
    }
}

void Journey::drag(QPointF from, QPointF to)
{
    drawFinger(from, to);
    stage().pointerUp(to);
    settle(40);
}

void Journey::scroll(QPointF from, QPointF to)
{
    drawFinger(from, to);
    holdAndLift(to);
    settle(40);
}

void Journey::tapOn(const DisplayObject& part, const QString& label)
{
    bringIntoView(part);
    const QPointF at = part.getBounds(&stage()).center();
    stage().pointerDown(at);
    advance(60);
    stage().pointerUp(at);
    settle();
    step(label);
}

void Journey::retry(const QString& action)
{
    if (!message().isEmpty()) {
        closeMessage();
        if (!action.isEmpty())
            tap(action);
        return;
    }
    // The banner says the application tries again by itself: the customer waits.
    wait(retryWaitMs);
    step(QStringLiteral("tried again"));
}

void Journey::closeMessage(int button)
{
    ASSERT_TRUE(PopMenu2::isOpen() || PopMenu1::isOpen()) << "no message shows";
    const auto buttons =
        PopMenu2::isOpen() ? PopMenu2::instance->myContent->buttonSlots() : PopMenu1::instance->myContent->buttonSlots();
    ASSERT_GT(int(buttons.size()), button) << "the message has no such button";
    tapOn(*buttons[std::size_t(button)], QStringLiteral("answer the message"));
    EXPECT_TRUE(message().isEmpty());
}

void Journey::type(const QString& field, const QString& text)
{
    auto* form = qobject_cast<popForm::PopField*>(shown(field));
    ASSERT_NE(form, nullptr) << "no field " << field.toStdString() << " shows on " << page().toStdString();
    bringIntoView(*form);
    form->activateKeyBoard();
    settle(2);
    ASSERT_NE(form->inputOverlay(), nullptr) << field.toStdString() << " opens no keyboard";
    auto& view = static_cast<ScriptedTextInput&>(*form->inputOverlay()->nativeView());
    // Over what the field held: the person selects it all first.
    view.selectRange(0, int(view.text().size()));
    view.type(text);
    view.userBlur();
    settle(4);
    step(QStringLiteral("type ") + field);
}

QString Journey::textOf(const QString& field)
{
    const auto fields = Obj::getAllChilds(field, &stage(), true);
    for (DisplayObject* part : fields)
        if (auto* form = qobject_cast<popForm::PopField*>(part))
            return form->text();
    return QString();
}

bool Journey::waitFor(const std::function<bool()>& done, const QString& what)
{
    const bool held = pumpUntil(
        [&] {
            settle(1);
            return done();
        },
        20000);
    settle(10);
    step(what);
    return held;
}

void Journey::wait(qint64 ms)
{
    // Answers come in real time meanwhile.
    for (qint64 passed = 0; passed < ms; passed += 34 * 30) {
        settle(30);
        pumpUntil([] { return false; }, 50);
    }
}

void Journey::signIn(bool dropOne)
{
    tap(QStringLiteral("menuSwitch_mc"));
    tapText(QStringLiteral("ورود"));
    ASSERT_EQ(page(), "login");
    type(QStringLiteral("phone_mc"), mobile);
    tap(QStringLiteral("btn_mc"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("code_mc")) != nullptr; }, QStringLiteral("the code is asked")));
    const QString code = server.demoCode();
    ASSERT_EQ(code, demoCode);
    if (dropOne)
        dropNext(QStringLiteral("/api/mainapi/activation"));
    type(QStringLiteral("code_mc"), code);
    tap(QStringLiteral("btn_mc"));
    if (dropOne) {
        ASSERT_TRUE(noInternetShows());
        EXPECT_EQ(textOf(QStringLiteral("code_mc")), code) << "the code typed stays";
        retry(QStringLiteral("btn_mc"));
    }
    ASSERT_TRUE(waitFor([&] { return !post::core::UserManager::token().isEmpty() && page() != "login"; },
                        QStringLiteral("signed in")));
    // The home page fetches the profile behind its busy sign.
    wait(1500);
    step(QStringLiteral("home"));
}

void Journey::openServiceDesk()
{
    tap(QStringLiteral("menuSwitch_mc"));
    tapText(QStringLiteral("میز خدمت"));
    ASSERT_EQ(page(), "serviceTable");
}

bool Journey::inSight(const QString& name)
{
    const DisplayObject* part = shown(name);
    return part != nullptr && inView(*part);
}

bool Journey::showsText(const QString& words)
{
    const QString shaped = UnicodeStatic::convert(words);
    for (DisplayObject* object : Obj::findAllClass(&platform::display::TextField::staticMetaObject, &stage())) {
        const QString text = static_cast<platform::display::TextField*>(object)->text();
        if ((text.contains(shaped) || text.contains(words)) && inView(*object))
            return true;
    }
    return false;
}

bool Journey::inView(const DisplayObject& part)
{
    // Not by the parts' own flags: a list can show its rows as a picture of them.
    const QRectF place = part.getBounds(&stage());
    return Obj::imInStage(&part) && !place.isEmpty() && QRectF(QPointF(), stage().viewSize()).contains(place.center())
           && !underTheFrame(part);
}

QString Journey::page() const
{
    return appManager::App::currentAppEvent ? appManager::App::currentAppEvent->myID : QString();
}

QString Journey::message()
{
    // The application's messages, then the framework's (over the general dialog).
    if (PopMenu2::isOpen() && PopMenu2::instance->shownContent() != nullptr)
        return PopMenu2::instance->shownContent()->mainTXT;
    if (PopMenu1::isOpen() && PopMenu1::instance->shownContent() != nullptr)
        return PopMenu1::instance->shownContent()->mainTXT;
    return QString();
}

bool Journey::showsNoInternet()
{
    static const QString text = contents::Contents::lang().t().text(post::ui::pages::Hints::id_no_internet);
    return (!text.isEmpty() && message() == text) || shown(QStringLiteral("connectionErrorAlarm_mc")) != nullptr;
}

void Journey::dropNext(const QString& path)
{
    // Until the application says so, not a number of times: a GET may go out
    // again by itself when its connection closes without an answer (a POST
    // goes out once), and the application is to meet the loss either way.
    StandIn::Behaviour drop;
    drop.mode = "drop";
    server.setBehaviour(path, drop);
    dropped_ = path;
}

bool Journey::noInternetShows()
{
    const bool shows = waitFor([&] { return showsNoInternet(); }, QStringLiteral("no internet"));
    // The connection is back for whatever is sent next.
    server.setBehaviour(dropped_, StandIn::Behaviour{});
    return shows;
}

qsizetype Journey::requestsTo(const QString& path)
{
    // As the stand-in matches paths: any letter case, runs of slashes as one.
    const auto key = [](QString p) { return p.replace(QRegularExpression(QStringLiteral("/+")), QStringLiteral("/")).toLower(); };
    qsizetype count = 0;
    for (const StandIn::Request& request : server.requests())
        count += key(QString::fromUtf8(request.path)) == key(path);
    return count;
}

QStringList Journey::latinTexts(const DisplayObject& under)
{
    // Words in Latin letters alone are a placeholder left in a screen: the
    // application writes to its customers in Persian (numbers, addresses and
    // codes in Latin digits are fine).
    static const QRegularExpression placeholder(QStringLiteral("^[A-Za-z][A-Za-z ]{2,}$"));
    QStringList found;
    for (DisplayObject* object : Obj::findAllClass(&platform::display::TextField::staticMetaObject, &under)) {
        const auto* field = static_cast<platform::display::TextField*>(object);
        if (Obj::getVisible(field) && placeholder.match(field->text().trimmed()).hasMatch())
            found << field->name() + ": " + field->text();
    }
    return found;
}

void Journey::step(const QString& label)
{
    QImage image = platform::render::Renderer::renderToImage(stage());
    {
        QPainter painter(&image);
        platform::native::OverlayHost::paintAttached(painter);
    }
    const QString file = QStringLiteral("%1 %2.png").arg(++steps_, 2, 10, QLatin1Char('0')).arg(label);
    EXPECT_TRUE(image.save(shots_.filePath(QString(file).replace('/', '_')), "PNG")) << file.toStdString();
    const QStringList latin = latinTexts(stage());
    EXPECT_TRUE(latin.isEmpty()) << label.toStdString() << " shows " << latin.join(", ").toStdString();
}
