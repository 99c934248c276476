// Whether a touch at a point would reach a part, or something stacked above it.
#include "Obj.h"

#include "platform/display/NativeView.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>

using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::InteractiveObject;

namespace {

// The native text-entry overlay places its text fields directly on the stage.
bool isTextField(const DisplayObject* object)
{
    return qobject_cast<const platform::display::TextField*>(object) != nullptr;
}

// Whether touches on `x` pass every container from its parent up to `top`.
bool containersLetThrough(const DisplayObject* x, const Container* top)
{
    for (const Container* c = x->parent(); c != nullptr; c = c->parent()) {
        if (!c->touchChildren())
            return false;
        if (c == top)
            return true;
    }
    return true;
}

bool branchTakesTouches(const DisplayObject* branch, const DisplayObject* x, const Container* top)
{
    if (const auto* interactive = qobject_cast<const InteractiveObject*>(branch))
        return interactive->touchEnabled();
    return containersLetThrough(x, top);
}

} // namespace

bool Obj::isAccesibleByMouse(const DisplayObject* object, bool ignoreStageTexts, std::optional<QPointF> point)
{
    const platform::display::Stage* stage = object == nullptr ? nullptr : object->stage();
    if (stage == nullptr)
        return false;

    // The chain from the object's parent up to the stage.
    std::vector<const Container*> ancestors;
    for (const Container* c = object->parent(); c != nullptr; c = c->parent())
        ancestors.push_back(c);

    const QPointF at = point ? *point : object->getBounds(stage).center();
    const bool objectIsText = isTextField(object);
    for (const auto& hit : stage->hitList(at)) {
        // Up from X to the nearest ancestor of the object, noting X's branch.
        const DisplayObject* xBranch = hit.node;
        const Container* common = nullptr;
        std::size_t level = 0;
        bool insideObject = hit.node == object;
        for (const Container* c = hit.node->parent(); c != nullptr && !insideObject; c = c->parent()) {
            const auto found = std::find(ancestors.begin(), ancestors.end(), c);
            if (found != ancestors.end()) {
                common = c;
                level = static_cast<std::size_t>(found - ancestors.begin());
                break;
            }
            insideObject = c == object;
            xBranch = c;
        }
        if (insideObject || common == nullptr)
            continue;
        const DisplayObject* objectBranch = level == 0 ? object : ancestors[level - 1];
        if (xBranch == objectBranch || !branchTakesTouches(xBranch, hit.node, common))
            continue;
        if (common == stage && isTextField(xBranch) && (ignoreStageTexts || objectIsText))
            continue;
        if (qobject_cast<const platform::display::NativeView*>(xBranch) != nullptr)
            continue;
        if (common->getChildIndex(xBranch) > common->getChildIndex(objectBranch))
            return false;
    }
    return true;
}
