#pragma once

#include <QString>

namespace com::velqorapp {

// The storage scrambler: hides keys and short texts of the key-value store
// behind the device id. Each 16-bit unit of the text is shifted by a unit of
// the key, wrapping at 65536, so the result is exactly as long as the text
// and may hold any unit value. It keeps data from being read at a glance; it
// is no protection against anyone who has the device id.
class Encrypt
{
public:
    Encrypt() = delete;

    // A null text gives "". The key must not be empty. In the revert mode the
    // key is walked from its end (unit |m - i| mod m for a key of m units).
    static QString encrypt(const QString& text, const QString& key, bool revert = false);
    static QString decrypt(const QString& text, const QString& key, bool revert = false);

private:
    static QString shifted(const QString& text, const QString& key, bool revert, int direction);
};

} // namespace com::velqorapp
