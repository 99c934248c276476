/*
 * Appends each requested vibration pattern to one process-wide list, which recorded exposes by
 * reference and clearRecorded empties.
 */
#include "platform/system/Vibrator.h"

namespace platform::system {

namespace {

QList<QList<int>>& requests()
{
    static QList<QList<int>> list;
    return list;
}

}  // namespace

void Vibrator::vibrate(const QList<int>& durationsMs)
{
    requests().append(durationsMs);
}

const QList<QList<int>>& Vibrator::recorded()
{
    return requests();
}

void Vibrator::clearRecorded()
{
    requests().clear();
}

}  // namespace platform::system
