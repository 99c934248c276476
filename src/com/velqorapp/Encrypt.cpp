#include "com/velqorapp/Encrypt.h"

#include <cstdlib>

namespace com::velqorapp {

QString Encrypt::encrypt(const QString& text, const QString& key, bool revert)
{
    return shifted(text, key, revert, 1);
}

QString Encrypt::decrypt(const QString& text, const QString& key, bool revert)
{
    return shifted(text, key, revert, -1);
}

QString Encrypt::shifted(const QString& text, const QString& key, bool revert, int direction)
{
    if (text.isNull())
        return QString("");
    if (key.isEmpty())
        return text;
    const qsizetype m = key.size();
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype k = revert ? std::llabs(m - i) % m : i % m;
        // Unsigned 16-bit arithmetic wraps at 65536 in both directions.
        out[i] = QChar(char16_t(text[i].unicode() + direction * key[k].unicode()));
    }
    return out;
}

} // namespace com::velqorapp
