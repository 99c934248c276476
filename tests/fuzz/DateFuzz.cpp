#include "FuzzInput.h"
#include "platform/system/DateText.h"

#include <QTimeZone>

#include <cstring>

// The first eight bytes are an instant in milliseconds, formatted in UTC and
// in a zone east of it; the rest is read as date text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using platform::system::DateText;
    if (size >= sizeof(qint64)) {
        qint64 msecs = 0;
        std::memcpy(&msecs, data, sizeof msecs);
        static const QTimeZone east("Asia/Tehran");
        DateText::format(QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc()));
        DateText::format(QDateTime::fromMSecsSinceEpoch(msecs, east));
        data += sizeof msecs;
        size -= sizeof msecs;
    }
    if (const auto date = DateText::parse(fuzz::text(data, size)))
        DateText::format(*date);
    return 0;
}
