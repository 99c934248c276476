#pragma once

#include <QString>

namespace platform::net {

// An address of the web: it begins with http:// or https://, in any case.
// An address that merely contains "http" (a folder named so) is not one.
inline bool isWebAddress(const QString& address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace platform::net
