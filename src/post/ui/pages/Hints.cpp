/*
 * Builds the content of each stock dialog and hands it to PopMenu2, which reports the user's
 * answer as an event. Each opener first stores the caller's callbacks in static slots, and the
 * answer functions read those slots when the event arrives. Buttons are told apart by comparing
 * the answered title with the captions of the current language, not by an index or id.
 */
#include "post/ui/pages/Hints.h"

#include "PopMenu2.h"
#include "contents/Contents.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"
#include "popForm/PopMenuFields.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace post::ui::pages {

using platform::events::Event;
using popForm::PopButtonData;
using popForm::PopButtonEntry;
using popForm::PopMenuContent;
using popForm::PopMenuEvent;

namespace {

const PopMenuEvent* answerOf(Event* event)
{
    return dynamic_cast<const PopMenuEvent*>(event);
}

// An event that is no PopMenuEvent yields a null string, so the answer functions need no separate
// test before comparing titles.
QString titleOf(Event* event)
{
    const PopMenuEvent* answer = answerOf(event);
    return answer != nullptr ? answer->buttonTitle : QString();
}

// The dialog takes its delay as an int; the longest the pages ask (60 hours) fits.
int delayOf(long long ms)
{
    // Negative delays become 0, and values above INT_MAX are capped before the cast. Sixty hours
    // is 216,000,000 ms, well below the limit of 2,147,483,647.
    return static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX));
}

} // namespace

QString Hints::caption(const QString& key)
{
    return contents::Contents::lang().t().text(key);
}

bool Hints::isOpen()
{
    return PopMenu2::isOpen();
}

void Hints::ask(const QString& title, const QString& question, const Callback& onDone, DisplayRef innerDisplayObject,
                const Callback& onCanceled)
{
    // Both slots are written on each call, so an omitted onCanceled also clears the one left by an
    // earlier question.
    askDone = onDone;
    askCanceled = onCanceled;
    const std::vector<PopButtonEntry> buttons{
        std::make_shared<PopButtonData>(caption(id_yes), 1, QVariant(), true, true),
        std::make_shared<PopButtonData>(caption(id_no), 1, QVariant(), true, true)};
    PopMenu2::popUp(title, std::nullopt,
                    std::make_shared<PopMenuContent>(question, nullptr, buttons, std::move(innerDisplayObject)), 0,
                    &Hints::answerQuestion);
}

void Hints::answerQuestion(Event* event)
{
    const QString title = titleOf(event);
    if (title == caption(id_yes)) {
        if (askDone)
            askDone();
    } else if (title == caption(id_no) && askCanceled) {
        askCanceled();
    }
}

void Hints::show(const QString& str, bool canselable, long long delyTime, const Callback& onCanseled)
{
    showCanceled = onCanseled;
    std::vector<PopButtonEntry> buttons;
    if (canselable)
        buttons.emplace_back(caption(id_back));
    // -1 has to be replaced before delayOf() sees it: clamped to 0 it would mean no timer instead
    // of the default 3000 ms.
    const long long delay = delyTime == -1 ? showTimer : delyTime;
    PopMenu2::popUp(QString(""), std::nullopt, std::make_shared<PopMenuContent>(str, nullptr, buttons), delayOf(delay),
                    [](Event* event) {
                        if (showCanceled)
                            showCanceled(event);
                    });
}

void Hints::noInternet(long long delayTime)
{
    show(caption(id_no_internet), true, delayTime);
}

void Hints::hide()
{
    PopMenu2::closeInstance();
}

void Hints::pleaseWait(const Callback& onClosed)
{
    const QString text = caption(id_please_wait);
    // myPreLoader is a QPointer, so once the clip is destroyed it reads as null and the notice
    // opens without it.
    DisplayRef busy = myPreLoader ? myPreLoader->ref() : nullptr;
    if (!onClosed) {
        // Overwrites the onClosed of an earlier notice, so the slot does not keep that caller's
        // function.
        waitClosed = [] {};
        PopMenu2::popUp(QString(""), std::nullopt,
                        std::make_shared<PopMenuContent>(text, nullptr, std::vector<PopButtonEntry>{}, busy),
                        delayOf(pleaseWaitTimer));
        return;
    }
    waitClosed = onClosed;
    PopMenu2::popUp(QString(""), std::nullopt,
                    std::make_shared<PopMenuContent>(text, nullptr, std::vector<PopButtonEntry>{caption(id_back)}, busy),
                    0, [](Event* event) {
                        // Callers may pass a function with or without an event parameter; arity()
                        // decides which way it is called.
                        if (waitClosed.arity() == 0)
                            waitClosed();
                        else
                            waitClosed(event);
                    });
}

void Hints::selector(const QString& title, const QString& text, const std::vector<PopButtonEntry>& buttonsList,
                     const Callback& onButtonSelected, const Callback& onSearchButton, unsigned defButtonFrame,
                     unsigned itemFrame, const Callback& onButtonCanceled)
{
    selected = onButtonSelected;
    searched = onSearchButton;
    selectCanceled = onButtonCanceled;
    const QString search = caption(id_search);
    std::vector<PopButtonEntry> buttons;
    if (onSearchButton)
        buttons.emplace_back(search);
    // The fixed buttons precede the caller's rows: search if wanted, back, then one with an empty
    // title. With search and two rows the list has five entries, without search four.
    buttons.emplace_back(caption(id_back));
    buttons.emplace_back(QString(""));
    buttons.insert(buttons.end(), buttonsList.begin(), buttonsList.end());

    auto fields = std::make_shared<popForm::PopMenuFields>();
    // The field is named by the search caption, the same key under which answerSelector() looks up
    // the typed text.
    if (onSearchButton)
        fields->addField(search, QString(""));
    // An empty list still opens, with the no-matches caption on a line above the text, so the user
    // can go back or search again where search is offered.
    const QString shown = buttonsList.empty() ? caption(id_no_matches_found) + QLatin1Char('\n') + text : text;
    PopMenu2::popUp(title, std::nullopt,
                    std::make_shared<PopMenuContent>(shown, fields, buttons, nullptr,
                                                     std::vector<unsigned>{defButtonFrame, defButtonFrame, itemFrame}),
                    0, &Hints::answerSelector);
}

void Hints::answerSelector(Event* event)
{
    const PopMenuEvent* answer = answerOf(event);
    const QString title = titleOf(event);
    const QString search = caption(id_search);
    // Back is tested first, then search; any other title counts as a pick. The pick callback
    // receives the whole event, so it can read the row's buttonID as well as its title.
    if (title == caption(id_back)) {
        // The back key and the backdrop answer with no fields: the search text is then undefined.
        const QVariant typed = answer != nullptr && answer->field.contains(search) ? answer->field.value(search)
                                                                                   : QVariant();
        if (selectCanceled)
            selectCanceled(typed);
    } else if (title == search && searched) {
        searched(answer != nullptr ? answer->field.value(search).toString() : QString());
    } else if (selected) {
        selected(event);
    }
}

void Hints::setPreLoader(platform::display::Clip* preLoaderMC)
{
    // Held without ownership and read anew by each pleaseWait(); a notice already open keeps the
    // clip it was given.
    myPreLoader = preLoaderMC;
}

} // namespace post::ui::pages
