#pragma once

#include "platform/events/Event.h"

namespace videoShow {

// What a VideoClass reports: its video is described and shown, cannot be
// played, or started or stopped playing.
class VideoEvents : public platform::events::Event
{
public:
    static inline const QString VIDEO_LOADED = QStringLiteral("VIDEO_LOADED");
    static inline const QString VIDEO_NOT_FOUND = QStringLiteral("VIDEO_NOT_FOUND");
    static inline const QString VIDEO_STATUS_CHANGED = QStringLiteral("VIDEO_STATUS_CHANGED");

    explicit VideoEvents(const QString& type, bool statusPlay = false) : Event(type, true), statusPlay(statusPlay) {}

    bool statusPlay;
};

} // namespace videoShow
