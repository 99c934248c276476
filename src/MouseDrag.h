#pragma once

#include "platform/display/Stage.h"
#include "platform/events/Callback.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <optional>
#include <vector>

namespace platform::events {
class MouseEvent;
}

// Turns quick horizontal swipes anywhere on the stage into calls of the next
// and previous callbacks that parts register for a rectangle of the screen.
// It hears only the stage's press and release, so it works whatever lies
// under the finger and whatever else (a scroller) reacts to the same drag.
class MouseDrag
{
public:
    using Callback = platform::events::Callback;

    MouseDrag() = delete;

    // The first call for a stage remembers it, empties the entries and
    // listens for its press and release; every call sets the threshold, in
    // px per ms.
    static void setUp(platform::display::Stage* getStage, double sens = 0.7);
    // Empties the entries; the ids go on counting.
    static void reset();
    // A swipe to the left calls next_f, one to the right preve_f, when it ends
    // inside rect (anywhere without one). Registering a pair that is
    // registered already replaces that entry. The result is the entry's id.
    static unsigned addFunctions(const Callback& next_f, const Callback& preve_f,
                                 std::optional<QRectF> rect = std::nullopt);
    static void removeFunction(unsigned addFunctionId);

    // The threshold until the first set-up.
    static constexpr double defaultDelta = 0.5;

private:
    static void onPress(platform::events::MouseEvent* e);
    static void onRelease(platform::events::MouseEvent* e);
    static void drop(std::size_t position);
    static const Callback& pressListener();
    static const Callback& releaseListener();

    static inline QPointer<platform::display::Stage> myStage;
    // Kept in step, one entry per registration.
    static inline std::vector<std::optional<QRectF>> myRect;
    static inline std::vector<Callback> nextFunc;
    static inline std::vector<Callback> prevFunc;
    static inline std::vector<unsigned> funcId;
    static inline unsigned currentFuncId = 1;

    static inline double mouseFirstX = 0;
    static inline double mouseFirstY = 0;
    static inline qint64 dragTime = 0;
    static inline double mouseDragDelta = defaultDelta;
};
