/*
 * Runs callbacks later or in groups, from three kinds of store: the frame queue, the lists by id
 * and the chains. The queue and the lists are static and shared by all callers, while a chain's
 * list is kept alive only by the timer that will run its next function.
 */
#include "velqor/FuncManager.h"

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Timer.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>

#include <array>
#include <memory>

namespace velqor {

using platform::events::Callback;
using platform::events::Event;
using platform::events::EventDispatcher;

namespace {

QList<Callback>& frameQueue()
{
    static QList<Callback> queue;
    return queue;
}

QMap<quint32, QList<Callback>>& callbackLists()
{
    static QMap<quint32, QList<Callback>> lists;
    return lists;
}

void serveFrame()
{
    QList<Callback>& queue = frameQueue();
    if (queue.isEmpty())
        return;
    // Taken off first, so that a function that throws does not stay queued.
    const Callback next = queue.takeFirst();
    // A function queued during this call goes to the end and waits for a later tick. Three waiting
    // functions therefore need three ticks.
    next();
}

// The queue's own frame tick: a dispatcher that is never on the display
// still hears every frame.
void ensureFrameTick()
{
    static EventDispatcher* ticker = nullptr;
    if (ticker)
        return;
    ticker = new EventDispatcher;
    if (auto* app = QCoreApplication::instance())
        ticker->setParent(app);
    ticker->addEventListener(Event::ENTER_FRAME, Callback([] { serveFrame(); }));
}

// Each timer holds the shared list, so the functions outlive startChain(). The next timer is set
// only after a function has returned, so one that throws ends the chain. Three functions that take
// no time run at about 0, 30 and 60 ms.
void runChainFrom(const std::shared_ptr<QList<Callback>>& functions, qsizetype index)
{
    if (index >= functions->size())
        return;
    (*functions)[index]();
    if (index + 1 < functions->size())
        platform::runtime::setTimeout(Callback([functions, index] { runChainFrom(functions, index + 1); }),
                                      FuncManager::chainDelayMs);
}

} // namespace

void FuncManager::enqueue(const Callback& function)
{
    ensureFrameTick();
    frameQueue().append(function);
}

qsizetype FuncManager::queuedOnFrame()
{
    return frameQueue().size();
}

void FuncManager::addFuncToList(const Callback& function, quint32 id)
{
    QList<Callback>& list = callbackLists()[id];
    for (const Callback& present : list)
        if (present.sameAs(function))
            return;
    list.append(function);
}

void FuncManager::callFuncList(quint32 id)
{
    auto& lists = callbackLists();
    const auto found = lists.find(id);
    if (found == lists.end())
        return;
    // Copying and clearing before the calls lets a function add itself again under the same id
    // without changing the list being walked.
    const QList<Callback> functions = *found;
    found->clear();
    for (const Callback& function : functions)
        function();
}

Callback FuncManager::create(const Callback& handler, std::any value)
{
    // Handler and value are captured by copy, so the result does not depend on the arguments of
    // create() staying alive.
    return Callback([handler, value] {
        const std::array<std::any, 1> argument{value};
        handler.invoke(Callback::Args(argument.data(), argument.size()));
    });
}

int FuncManager::startChain(QList<Callback> functions)
{
    static int chains = 0;
    // The number is taken before the first function runs: if that function of chain 0 starts
    // another chain, the inner one gets 1.
    const int index = chains++;
    runChainFrom(std::make_shared<QList<Callback>>(std::move(functions)), 0);
    return index;
}

} // namespace velqor
