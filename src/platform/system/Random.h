#pragma once

#include <QByteArray>
#include <QString>

namespace platform::system {

// Digests and random numbers.
class Random {
public:
    static double unit();                    // uniform in [0, 1)
    static QByteArray secureBytes(int count); // from the system's cryptographic source
    static QString md5Hex(const QByteArray& bytes); // 32 lower-case hex digits
};

} // namespace platform::system
