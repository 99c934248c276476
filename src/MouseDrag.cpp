/*
 * Measures the way between a press and a release on the stage and calls the registered callbacks
 * when it was fast and mostly horizontal. setUp has to come first: it attaches the two listeners
 * and empties the entries, so a registration made before it is lost. The four lists are parallel,
 * one index means the same entry in each.
 */
#include "MouseDrag.h"

#include "TamriskLogger.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Runtime.h"

#include <cmath>
#include <limits>

using platform::events::MouseEvent;

namespace {

qint64 now()
{
    return platform::runtime::Runtime::current()->clock().elapsed();
}

} // namespace

void MouseDrag::setUp(platform::display::Stage* getStage, double sens)
{
    // A null stage, or the one already in use, only sets the threshold and leaves entries and
    // listeners alone.
    if (getStage != nullptr && myStage != getStage) {
        if (myStage != nullptr) {
            myStage->removeEventListener(MouseEvent::MOUSE_DOWN, pressListener());
            myStage->removeEventListener(MouseEvent::MOUSE_UP, releaseListener());
        }
        myStage = getStage;
        reset();
        myStage->addEventListener(MouseEvent::MOUSE_DOWN, pressListener());
        myStage->addEventListener(MouseEvent::MOUSE_UP, releaseListener());
    }
    mouseDragDelta = sens;
}

void MouseDrag::reset()
{
    myRect.clear();
    nextFunc.clear();
    prevFunc.clear();
    funcId.clear();
}

unsigned MouseDrag::addFunctions(const Callback& next_f, const Callback& preve_f, std::optional<QRectF> rect)
{
    const auto holds = [](const std::vector<Callback>& list, const Callback& f) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].sameAs(f))
                return static_cast<std::ptrdiff_t>(i);
        return std::ptrdiff_t{-1};
    };
    const std::ptrdiff_t previous = holds(prevFunc, preve_f);
    if (previous >= 0 && holds(nextFunc, next_f) >= 0)
        drop(static_cast<std::size_t>(previous));
    // Ids start at 1 and go on counting after a removal or a reset, so an old id does not name a
    // newer entry.
    const unsigned id = currentFuncId++;
    myRect.push_back(rect);
    nextFunc.push_back(next_f);
    prevFunc.push_back(preve_f);
    funcId.push_back(id);
    TamriskLogger::log("Add mouse drag : ", id);
    return id;
}

void MouseDrag::removeFunction(unsigned addFunctionId)
{
    for (std::size_t i = 0; i < funcId.size(); ++i) {
        if (funcId[i] == addFunctionId) {
            drop(i);
            TamriskLogger::log("**** mouse drag removed *** : ", static_cast<qulonglong>(i));
            return;
        }
    }
    TamriskLogger::log("Muse cannot remove : ", addFunctionId);
}

// Takes the entry out of all four lists together; later entries move down one position but keep
// their ids. The position must be below the list size.
void MouseDrag::drop(std::size_t position)
{
    const auto at = static_cast<std::ptrdiff_t>(position);
    myRect.erase(myRect.begin() + at);
    nextFunc.erase(nextFunc.begin() + at);
    prevFunc.erase(prevFunc.begin() + at);
    funcId.erase(funcId.begin() + at);
}

void MouseDrag::onPress(MouseEvent* e)
{
    mouseFirstX = e->stagePoint().x();
    mouseFirstY = e->stagePoint().y();
    dragTime = now();
}

void MouseDrag::onRelease(MouseEvent* e)
{
    const QPointF at = e->stagePoint();
    const double dx = at.x() - mouseFirstX;
    const double dy = at.y() - mouseFirstY;
    const auto t = static_cast<double>(now() - dragTime);
    // In the same millisecond a movement is infinitely fast and none is no swipe.
    const double v = t > 0 ? dx / t
                     : dx == 0 ? 0
                               : std::copysign(std::numeric_limits<double>::infinity(), dx);
    // With a threshold of 0.7, 210 px to the left in 150 ms is -1.4 and goes on, while 60 px in
    // 200 ms is 0.3 and stops here. A drag with equal dx and dy still counts as horizontal.
    if (std::abs(v) < mouseDragDelta || std::abs(dy) > std::abs(dx))
        return;
    // Callbacks may register or remove entries: the entries of this swipe are
    // those registered when it ended.
    const auto rects = myRect;
    const auto nexts = nextFunc;
    const auto prevs = prevFunc;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // The point of release decides, not where the drag began. Rectangles may overlap: each
        // entry that holds the point gets its call, in order of registration.
        if (rects[i] && !rects[i]->contains(at))
            continue;
        // Strict on both sides: a speed equal to the threshold calls neither, so even with a
        // threshold of 0 a tap does nothing.
        if (v > mouseDragDelta && prevs[i])
            prevs[i]();
        else if (v < -mouseDragDelta && nexts[i])
            nexts[i]();
    }
}

// Kept, so that a later stage can take the listeners over.
const MouseDrag::Callback& MouseDrag::pressListener()
{
    static const Callback listener = [](MouseEvent* e) { onPress(e); };
    return listener;
}

const MouseDrag::Callback& MouseDrag::releaseListener()
{
    static const Callback listener = [](MouseEvent* e) { onRelease(e); };
    return listener;
}
