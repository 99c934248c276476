#pragma once

#include "platform/events/Event.h"

#include <limits>

namespace soundPlayer {

// A change of a sound's state, sent by SoundPlayer with the sound's id and
// the value its caller gave when adding it.
class SoundPlayerEvent : public platform::events::Event
{
public:
    static inline const QString PAUSED = QStringLiteral("soundPasued");
    static inline const QString STOPED = QStringLiteral("soundStoped");
    static inline const QString PLAYED = QStringLiteral("soundPlayed");
    static inline const QString LOADED = QStringLiteral("LOADED");
    static inline const QString WORD_COMPLETED = QStringLiteral("WORD_COMPLETED");

    SoundPlayerEvent(const QString& type, quint32 soundID,
                     double callerID = std::numeric_limits<double>::infinity())
        : Event(type, true), SoundID(soundID), CallerID(callerID)
    {
    }

    quint32 SoundID;
    double CallerID;
};

} // namespace soundPlayer
