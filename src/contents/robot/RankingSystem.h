#pragma once

#include "platform/runtime/Clock.h"

#include <QString>

namespace platform::events {
class Event;
}

namespace contents::robot {

// Asks the user, once 40 minutes of use have added up across runs, whether
// they will rate the application in its store, and sends them there. Only
// time in the foreground counts.
class RankingSystem
{
public:
    RankingSystem() = delete;

    static constexpr qint32 requiredDurationTime = 1000 * 60 * 40;
    static constexpr int stepMs = 1000;

    static inline const QString durationKey = QStringLiteral("id_whatch_duration");
    static inline const QString rankedKey = QStringLiteral("id_is_ranked");
    static inline const QString dontOpenKey = QStringLiteral("id_dont_open_again");

    // Begins counting; missing texts are a layout fault thrown as a text,
    // after counting has started.
    static void start(platform::events::Event* event = nullptr);
    static void showRankQuestion();
    // The answer of the question, by the caption of the pressed button.
    static void answer(const QString& caption);

    static qint32 watchedDuration();
    static bool isCounting();
    // Stops counting and forgets the run's state, as a new run would.
    static void forgetRun();

};

} // namespace contents::robot
