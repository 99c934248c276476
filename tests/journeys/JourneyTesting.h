#pragma once

#include "restPymService/RestClientTesting.h"

#include "Post.h"
#include "ZoneScope.h"
#include "platform/display/DisplayObject.h"
#include "support/ScriptedTextInput.h"

#include <QDir>
#include <QString>

#include <functional>

// The real application against the stand-in with its demo customer, driven
// as a person would: taps on the parts a page shows, by their names, and
// typed text. Each step writes the screen under build/journeys/<journey>/.
//
// A journey can also be walked with answers lost on the way: from
// `dropNext(path)` that path gets no answer until the no-internet text shows.
class Journey : public RestClientTest
{
protected:
    static inline const QString demoCode = QStringLiteral("36925");
    static inline const QString mobile = QStringLiteral("09121234567");

    void SetUp() override;
    void TearDown() override;

    // The part of that name a tap would reach now, deepest search first; null when none shows.
    platform::display::DisplayObject* shown(const QString& name);
    // Taps the centre of the part as it shows (inside the part named `within`
    // when one is given); the step fails when nothing of that name is there.
    void tap(const QString& name, const QString& within = QString());
    // Taps a part the journey found itself.
    void tapPart(const platform::display::DisplayObject& part, const QString& label) { tapOn(part, label); }
    // A finger drawn across the screen and lifted.
    void drag(QPointF from, QPointF to);
    // A finger drawn across the screen, held still, then lifted: the page
    // follows it and does not coast on (a flick can throw a long form past
    // the part looked for, and back again).
    void scroll(QPointF from, QPointF to);
    // Taps the words as they show (a link of a list, a caption).
    void tapText(const QString& caption);
    // Taps the field, types the text over what it held and closes the keyboard.
    void type(const QString& field, const QString& text);
    // The text a field of that name holds.
    QString textOf(const QString& field);
    // Runs frames and the event loop until the condition holds (at most the guard of real time).
    bool waitFor(const std::function<bool()>& done, const QString& what);
    // Lets the manual clock run that much, frame by frame.
    void wait(qint64 ms);

    // From the side menu: the number, then the code the stand-in tells,
    // with the answer to the code dropped once when asked.
    void signIn(bool dropOne = false);
    // The service desk, from the side menu.
    void openServiceDesk();
    // Whether the part of that name shows where a person sees it as the page stands (not under the
    // header or the footer, not beyond the screen).
    bool inSight(const QString& name);
    // Whether the words show anywhere on the screen.
    bool showsText(const QString& words);

    QString page() const; // the id of the page on display
    static QString message(); // the text of the message or notice showing; empty when none
    void closeMessage(int button = 0); // taps a button of the message
    // After the no-internet text: a message is closed and the action tapped
    // again (none when empty); under the banner the application's own new try is waited for.
    void retry(const QString& action);
    static constexpr qint64 retryWaitMs = 21000;
    // The application's no-internet message, or its banner, shows.
    bool showsNoInternet();
    // The stand-in answers nothing to the requests of the path...
    void dropNext(const QString& path);
    // ...until the application has said it has no internet.
    bool noInternetShows();
    qsizetype requestsTo(const QString& path);

    // Writes the screen as the next step's picture and checks what any step must hold.
    void step(const QString& label);

    platform::display::Ref<Post> root;

private:
    void tapOn(const platform::display::DisplayObject& part, const QString& label);
    void bringIntoView(const platform::display::DisplayObject& part);
    bool underTheFrame(const platform::display::DisplayObject& part);
    QRectF pageArea(); // where a page's parts show
    bool inView(const platform::display::DisplayObject& part);
    void settle(int frames = 30);
    static QStringList latinTexts(const platform::display::DisplayObject& under);

    ZoneScope zone_{"Asia/Tehran"};
    ScriptedTextInputs inputs_;
    QDir shots_;
    QString dropped_;
    int steps_ = 0;
};
