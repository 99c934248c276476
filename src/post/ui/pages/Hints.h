#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"
#include "popForm/PopButtonData.h"

#include <QPointer>
#include <QString>

#include <vector>

namespace post::ui::pages {

// The postal pages' stock dialogs, all shown in the application's dialog
// PopMenu2: a message that closes by itself, a yes/no question, a please-wait
// notice and a pick list with an optional search. Each call replaces what the
// dialog shows; the replaced dialog's callbacks are never called. Captions are
// read from the current language at every call, by the keys below.
class Hints
{
public:
    Hints() = delete;

    static inline QString id_yes = QStringLiteral("yes");
    static inline QString id_no = QStringLiteral("no");
    static inline QString id_back = QStringLiteral("back");
    static inline QString id_search = QStringLiteral("search");
    static inline QString id_please_wait = QStringLiteral("please_wait");
    static inline QString id_no_internet = QStringLiteral("no_internet");
    static inline QString id_no_matches_found = QStringLiteral("no_matches_found");

    static constexpr unsigned showTimer = 3000;
    static constexpr unsigned pleaseWaitTimer = 40000;

    using Callback = platform::events::Callback;
    using DisplayRef = platform::display::Ref<platform::display::DisplayObject>;

    static bool isOpen();
    // "yes" calls onDone(), "no" calls onCanceled() when given; no back button, so the back key leaves it open.
    static void ask(const QString& title, const QString& question, const Callback& onDone,
                    DisplayRef innerDisplayObject = nullptr, const Callback& onCanceled = {});
    // delyTime: -1 the default 3000 ms, 0 no timer, else milliseconds. onCanseled(event) runs on the back
    // button only, never when the timer closes the message.
    static void show(const QString& str, bool canselable = true, long long delyTime = -1,
                     const Callback& onCanseled = {});
    static void noInternet(long long delayTime = -1);
    // Closes whatever PopMenu2 shows; no callback runs.
    static void hide();
    // Without onClosed: no button and closed after 40000 ms; with it: a back button and no timer.
    static void pleaseWait(const Callback& onClosed = {});
    static void selector(const QString& title, const QString& text, const std::vector<popForm::PopButtonEntry>& buttonsList,
                         const Callback& onButtonSelected, const Callback& onSearchButton = {},
                         unsigned defButtonFrame = 1, unsigned itemFrame = 2, const Callback& onButtonCanceled = {});
    static void setPreLoader(platform::display::Clip* preLoaderMC);

private:
    static QString caption(const QString& key);
    static void answerQuestion(platform::events::Event* event);
    static void answerSelector(platform::events::Event* event);

    // One callback slot per dialog kind; a call of a kind overwrites its slots.
    static inline Callback askDone;
    static inline Callback askCanceled;
    static inline Callback showCanceled;
    static inline Callback waitClosed;
    static inline Callback selected;
    static inline Callback searched;
    static inline Callback selectCanceled;
    static inline QPointer<platform::display::Clip> myPreLoader;
};

} // namespace post::ui::pages
