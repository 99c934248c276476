#pragma once

#include "platform/display/Clip.h"

#include <QPointer>

namespace appManager {

// The layout's main timeline: it moves one frame per frame between the home
// frame (its first label) and the inner-page frame (its second label), and
// reports MAIN_ANIM_IS_READY once it stands on the frame it was sent to.
class MainAnim : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE MainAnim();

    static inline QPointer<MainAnim> ME;

    void goHome();
    void goInternalPage(bool instantMove = false);
    bool isOpened() const { return currentPage != 1; }

    unsigned frame_home = 1;
    unsigned frame_internal = 1;
    // The frame it moves to, and whether a ready notice is owed.
    unsigned currentPage = 1;
    bool eventDispatched = true;

private:
    void onFrame();
    void dispatchReady();
};

} // namespace appManager
