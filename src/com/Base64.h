#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

namespace com {

// The RFC 4648 Base64 codec in two flavours: on bytes (pictures and files as
// text, never with line breaks) and on texts taken character by character
// (one byte per character, a line feed after every 76 output characters).
class Base64
{
public:
    Base64() = delete;

    static QString EncodeByte(const QByteArray& bytes);
    // The MIME form of the bytes, a line feed after every 76 characters, after
    // the text `before` (a data URI's head, say) in the same string.
    static QString EncodeByteLines(const QByteArray& bytes, QStringView before = {});
    // Decodes up to the first character outside the alphabet: a line feed ends
    // the result there, so only the first line of a wrapped text comes back.
    static QByteArray DecodeToByte(const QString& text);
    static QString Encode(const QString& text);
    // Skips everything outside the alphabet, so wrapped texts decode whole.
    static QString Decode(const QString& text);
    static QString StringReplaceAll(const QString& text, const QString& searched, const QString& replacement);

    // The address form of a text: its UTF-8 percent-encoded, with blanks as
    // "+" (the form of a query value), and back. Nothing in the system sends
    // Base64 in an address; the forms are kept for those that will.
    static QString urlEncode(const QString& text);
    static QString urlDecode(const QString& text);
    // Each character's low byte as two lower-case hexadecimal digits, and back:
    // a last single digit is ignored, and so is a pair that is no number.
    static QString hexEncode(const QString& text);
    static QString hexDecode(const QString& hex);

    static const std::array<char16_t, 64>& InitEncoreChar();
    // The alphabet position of each byte value, -1 outside the alphabet.
    static const std::array<int, 256>& InitDecodeChar();

private:
    static char16_t* encodeInto(const QByteArray& bytes, char16_t* out, qsizetype lineBytes);
};

} // namespace com
