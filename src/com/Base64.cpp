/*
 * Turns bytes or characters into Base64 and back, with percent and hexadecimal forms of text
 * beside it. The encoders size their string exactly and let encodeInto fill it; both directions
 * share one alphabet, since the decode table is derived from it. DecodeToByte stops at the first
 * foreign character, while Decode passes over such characters and goes on collecting. Encode and
 * Decode treat each character as one byte, so the pair restores characters up to U+00FF.
 */
#include "com/Base64.h"

#include <QUrl>
#include <algorithm>

namespace com {

namespace {

// A multiple of 4, so a line holds whole groups: 76 characters stand for 57 input bytes.
constexpr qsizetype lineLength = 76;

int alphabetPosition(char16_t character)
{
    // The table has 256 entries; a higher code would index past its end.
    return character < 256 ? Base64::InitDecodeChar()[character] : -1;
}

} // namespace

const std::array<char16_t, 64>& Base64::InitEncoreChar()
{
    static const std::array<char16_t, 64> alphabet = [] {
        std::array<char16_t, 64> codes{};
        const char* characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            codes[i] = char16_t(characters[i]);
        return codes;
    }();
    return alphabet;
}

const std::array<int, 256>& Base64::InitDecodeChar()
{
    static const std::array<int, 256> positions = [] {
        std::array<int, 256> table{};
        // Whatever the alphabet does not set stays -1, the padding sign and the line feed
        // included.
        table.fill(-1);
        const std::array<char16_t, 64>& alphabet = InitEncoreChar();
        for (int i = 0; i < 64; ++i)
            table[alphabet[i]] = i;
        return table;
    }();
    return positions;
}

// Writes the groups of the bytes, a line feed after every `lineBytes` input
// bytes (a multiple of 3; 0: one line), that is after every full line of
// characters, the last one included; returns past the last character.
char16_t* Base64::encodeInto(const QByteArray& bytes, char16_t* out, qsizetype lineBytes)
{
    const std::array<char16_t, 64>& alphabet = InitEncoreChar();
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    // The last one or two bytes that fill no group are left for the padded tail.
    const qsizetype whole = size - size % 3;
    qsizetype i = 0;
    qsizetype lineStart = 0;
    while (i < whole) {
        const qsizetype end = lineBytes > 0 ? std::min(lineStart + lineBytes, whole) : whole;
        for (; i < end; i += 3) {
            // Three bytes make 24 bits, read as four 6-bit positions: "Man" is 0x4D616E, positions
            // 19, 22, 5 and 46, written TWFu.
            const quint32 group = quint32(in[i]) << 16 | quint32(in[i + 1]) << 8 | in[i + 2];
            *out++ = alphabet[group >> 18];
            *out++ = alphabet[group >> 12 & 63];
            *out++ = alphabet[group >> 6 & 63];
            *out++ = alphabet[group & 63];
        }
        // A line that is still short fails this test and gets no line feed.
        if (lineBytes > 0 && i - lineStart == lineBytes) {
            *out++ = u'\n';
            lineStart = i;
        }
    }
    // One byte left over gives two characters and two padding signs, "M" becoming TQ==; two bytes
    // give three characters and one sign.
    if (i < size) {
        const bool two = i + 1 < size;
        const quint32 group = quint32(in[i]) << 16 | (two ? quint32(in[i + 1]) << 8 : 0);
        *out++ = alphabet[group >> 18];
        *out++ = alphabet[group >> 12 & 63];
        *out++ = two ? alphabet[group >> 6 & 63] : u'=';
        *out++ = u'=';
        // A padded group can also complete a line: 56 bytes make 76 characters, so the line feed
        // is due here.
        if (lineBytes > 0 && i + 3 - lineStart == lineBytes)
            *out++ = u'\n';
    }
    return out;
}

QString Base64::EncodeByte(const QByteArray& bytes)
{
    // The string starts uninitialised, so its length must match what encodeInto writes: 4 bytes
    // round up to 2 groups, 8 characters.
    QString result((bytes.size() + 2) / 3 * 4, Qt::Uninitialized);
    encodeInto(bytes, reinterpret_cast<char16_t*>(result.data()), 0);
    return result;
}

QString Base64::EncodeByteLines(const QByteArray& bytes, QStringView before)
{
    const qsizetype characters = (bytes.size() + 2) / 3 * 4;
    // The division counts full lines only, as encodeInto does: 100 bytes make 136 characters and 1
    // line feed.
    QString result(before.size() + characters + characters / lineLength, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(result.data());
    std::copy(before.utf16(), before.utf16() + before.size(), out);
    encodeInto(bytes, out + before.size(), lineLength / 4 * 3);
    return result;
}

QByteArray Base64::DecodeToByte(const QString& text)
{
    const std::array<int, 256>& positions = InitDecodeChar();
    const QByteArray in = text.toUtf8();
    const qsizetype size = in.size();
    // Reading past the end counts as a foreign character, so a cut-off last group yields just its
    // complete bytes: TWE gives "Ma".
    const auto value = [&](qsizetype at) { return at < size ? positions[uchar(in[at])] : -1; };
    QByteArray result;
    result.reserve(size / 4 * 3 + 3);
    for (qsizetype i = 0; i < size; i += 4) {
        const int first = value(i);
        const int second = value(i + 1);
        if (first < 0 || second < 0)
            break;
        result += char(first << 2 | second >> 4);
        const int third = value(i + 2);
        if (third < 0)
            break;
        result += char((second & 15) << 4 | third >> 2);
        const int fourth = value(i + 3);
        if (fourth < 0)
            break;
        result += char((third & 3) << 6 | fourth);
    }
    return result;
}

QString Base64::Encode(const QString& text)
{
    if (text.isEmpty())
        return QString("");
    QByteArray lowBytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        lowBytes[i] = char(text[i].unicode() & 0xFF);
    return EncodeByteLines(lowBytes);
}

QString Base64::Decode(const QString& text)
{
    QString result;
    result.reserve(text.size() / 4 * 3);
    quint32 group = 0;
    int count = 0;
    for (QChar character : text) {
        const int position = alphabetPosition(character.unicode());
        if (position < 0)
            continue;
        group = group << 6 | quint32(position);
        if (++count == 4) {
            result += QChar(char16_t(group >> 16 & 0xFF));
            result += QChar(char16_t(group >> 8 & 0xFF));
            result += QChar(char16_t(group & 0xFF));
            group = 0;
            count = 0;
        }
    }
    // Two left-over characters carry one byte and three carry two; the shift lifts them to where a
    // full group has its high bits. A single one holds only 6 bits and is dropped.
    if (count >= 2) {
        group <<= 6 * (4 - count);
        result += QChar(char16_t(group >> 16 & 0xFF));
        if (count == 3)
            result += QChar(char16_t(group >> 8 & 0xFF));
    }
    return result;
}

QString Base64::StringReplaceAll(const QString& text, const QString& searched, const QString& replacement)
{
    return QString(text).replace(searched, replacement);
}

QString Base64::urlEncode(const QString& text)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(text));
    return StringReplaceAll(StringReplaceAll(encoded, QStringLiteral("+"), QStringLiteral("%2B")),
                            QStringLiteral("%20"), QStringLiteral("+"));
}

QString Base64::urlDecode(const QString& text)
{
    // Plus signs go first: in a%2Bb+c only the bare one means a blank. Decoding before this step
    // would turn both into blanks instead of giving a+b c.
    const QString spaced = StringReplaceAll(text, QStringLiteral("+"), QStringLiteral(" "));
    return QUrl::fromPercentEncoding(spaced.toUtf8());
}

QString Base64::hexEncode(const QString& text)
{
    QString hex;
    hex.reserve(text.size() * 2);
    // Padding to two digits keeps the pairs that hexDecode cuts aligned: a line feed gives 0a, not
    // a.
    for (QChar character : text)
        hex += QStringLiteral("%1").arg(character.unicode() & 0xFF, 2, 16, QLatin1Char('0'));
    return hex;
}

QString Base64::hexDecode(const QString& hex)
{
    QString text;
    text.reserve(hex.size() / 2);
    for (qsizetype at = 0; at + 1 < hex.size(); at += 2) {
        bool isNumber = false;
        const uint code = QStringView(hex).mid(at, 2).toUInt(&isNumber, 16);
        if (isNumber)
            text += QChar(char16_t(code));
    }
    return text;
}

} // namespace com
