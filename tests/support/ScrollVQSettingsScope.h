#pragma once

#include "ScrollVQ.h"

// Puts the scrollers' class-wide settings back as they were found when the
// test ends: the application turns the scroll effect on for the whole
// process when it starts, and every scroller made after it would show it.
class ScrollVQSettingsScope {
public:
    ScrollVQSettingsScope() = default;
    ~ScrollVQSettingsScope()
    {
        ScrollVQ::ScrollEffect = effect_;
        ScrollVQ::fadeTheCursel = fade_;
        ScrollVQ::cursolAlpha = alpha_;
    }
    ScrollVQSettingsScope(const ScrollVQSettingsScope&) = delete;
    ScrollVQSettingsScope& operator=(const ScrollVQSettingsScope&) = delete;

private:
    bool effect_ = ScrollVQ::ScrollEffect;
    bool fade_ = ScrollVQ::fadeTheCursel;
    double alpha_ = ScrollVQ::cursolAlpha;
};
