/*
 * Draws the stars from the score in scor. A tap on star n and a call by the owner both go through
 * setup, which stores, redraws and then reports, so the callback reads the new score.
 */
#include "post/ui/pages/Rate.h"

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;

PLATFORM_REGISTER_CLASS(post::ui::pages::Rate)

namespace {
constexpr int emptyFrame = 1;
constexpr int filledFrame = 2;
}

Rate::Rate()
{
    for (int n = 1; n <= starCount; ++n) {
        Clip& star = platform::screens::part<Clip>(*this, QStringLiteral("s_%1").arg(n));
        stars[n - 1] = &star;
        Obj::setButton(&star, Callback([this, n] { setup(n); }));
    }
    showStars();
}

void Rate::setup(int score, const Callback& onChange)
{
    // A tap passes no callback and leaves the owner's in place.
    if (onChange)
        callback = onChange;
    scor = score;
    showStars();
    if (callback)
        callback();
}

void Rate::showStars()
{
    // Score 3 fills indexes 0 to 2.
    const int filled = scor >= 1 && scor <= starCount ? scor : 0;
    for (int i = 0; i < starCount; ++i)
        if (stars[i])
            stars[i]->gotoAndStop(i < filled ? filledFrame : emptyFrame);
}

} // namespace post::ui::pages
