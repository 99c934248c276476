#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QPointer>

#include <array>

namespace post::ui::pages {

// Five stars that give a score from 1 to 5, on the carrier's rating page and
// the star questions of the surveys. Every change, a tap or the owner's own
// setup, is reported to the owner's callback, which reads `scor`. The widget
// has no lock: an owner that wants it read-only turns off its taps.
class Rate : public platform::display::Clip {
    Q_OBJECT
public:
    static constexpr int starCount = 5;

    Q_INVOKABLE Rate();

    // Shows the score and then calls the kept callback; a given callback
    // replaces the kept one. A score outside 1 to 5 shows no star filled.
    void setup(int score, const platform::events::Callback& onChange = {});

    int scor = 0;

private:
    void showStars();

    std::array<QPointer<platform::display::Clip>, starCount> stars;
    platform::events::Callback callback;
};

} // namespace post::ui::pages
