#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The device's time zone for the life of the scope, so that a test reads the
// same on any machine.
class ZoneScope
{
public:
    explicit ZoneScope(const char* zone) : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (had_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    QByteArray previous_;
    bool had_;
};
