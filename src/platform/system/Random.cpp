/*
 * Draws plain random fractions from Qt's global generator and random bytes from the system's one,
 * and writes MD5 digests as hex text.
 */
#include "platform/system/Random.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace platform::system {

double Random::unit() { return QRandomGenerator::global()->generateDouble(); }

QByteArray Random::secureBytes(int count)
{
    // Left unfilled because the loop writes each byte.
    QByteArray bytes(count, Qt::Uninitialized);
    // The bound is exclusive, so values run from 0 to 255.
    for (char& b : bytes)
        b = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

QString Random::md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace platform::system
