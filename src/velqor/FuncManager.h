#pragma once

#include "platform/events/Callback.h"

#include <QtGlobal>

#include <any>
#include <utility>

namespace velqor {

// Spreads work over frames and keeps one-shot callbacks: a queue that calls
// one function per frame tick, lists of callbacks under numeric ids, a timed
// chain of calls and a call that tolerates a missing function.
class FuncManager {
public:
    using Callback = platform::events::Callback;

    FuncManager() = delete;

    static constexpr qint64 chainDelayMs = 30;

    // Appends the functions to the frame queue; each frame tick takes the
    // first one off and calls it with no argument.
    template <class... F>
    static void callAsyncOnFrame(F&&... functions)
    {
        (enqueue(Callback(std::forward<F>(functions))), ...);
    }
    // How many functions wait in the frame queue.
    static qsizetype queuedOnFrame();

    // Adds the function to the list of the id, unless it is already there.
    static void addFuncToList(const Callback& function, quint32 id);
    // Runs the functions of the id in the order they were added and empties
    // the list; a function added while they run waits for the next call.
    static void callFuncList(quint32 id);

    // Calls the function unless it is none, with the arguments as far as it
    // declares parameters.
    template <class... A>
    static void callFunction(const Callback& function, A&&... arguments)
    {
        if (function)
            function(std::forward<A>(arguments)...);
    }

    // The first function at once, each next one chainDelayMs after the
    // previous one has returned; gives the chain's index.
    template <class... F>
    static int callAsync(F&&... functions)
    {
        return startChain({Callback(std::forward<F>(functions))...});
    }

    // A function that, whatever it is called with, calls the handler with the value.
    static Callback create(const Callback& handler, std::any value);

private:
    static void enqueue(const Callback& function);
    static int startChain(QList<Callback> functions);
};

} // namespace velqor
