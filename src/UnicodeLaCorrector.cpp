#include "UnicodeLaCorrector.h"

namespace {

constexpr char16_t noBreakSpace = 0x00A0;

struct Ligature
{
    char16_t alef;
    char16_t lam;
    char16_t result;
};

// Pairs in visual order, the alef's final form first, then the lam. The
// isolated lam-alef comes first of all, before no-break spaces are removed, so
// an alef and a lam that only meet once a no-break space is gone stay apart.
constexpr Ligature isolatedLamAlef = {0xFE8E, 0xFEDF, 0xFEFB};
constexpr Ligature otherLamAlefs[] = {
    {0xFE84, 0xFEE0, 0xFEF8}, {0xFE88, 0xFEE0, 0xFEFA}, {0xFE82, 0xFEE0, 0xFEF6},
    {0xFE8E, 0xFEE0, 0xFEFC}, {0xFE84, 0xFEDF, 0xFEF7}, {0xFE82, 0xFEDF, 0xFEF5},
    {0xFE88, 0xFEDF, 0xFEF9},
};

bool mayBeAlef(char16_t ch)
{
    return ch >= 0xFE82 && ch <= 0xFE8E;
}

char16_t ligatureOf(char16_t alef, char16_t lam)
{
    for (const Ligature& ligature : otherLamAlefs)
        if (ligature.alef == alef && ligature.lam == lam)
            return ligature.result;
    return 0;
}

} // namespace

// One pass over the line does what replacing the pairs one after the other
// would: no alef form is also a lam form, so the pairs never overlap.
QString UnicodeLaCorrector::laCorrection(QStringView str)
{
    QString result(str.size(), Qt::Uninitialized);
    const char16_t* in = str.utf16();
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const qsizetype length = str.size();
    qsizetype written = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t ch = in[i];
        if (ch == noBreakSpace)
            continue;
        if (i + 1 < length && ch == isolatedLamAlef.alef && in[i + 1] == isolatedLamAlef.lam) {
            out[written++] = isolatedLamAlef.result;
            ++i;
            continue;
        }
        if (!mayBeAlef(ch)) {
            out[written++] = ch;
            continue;
        }
        qsizetype next = i + 1;
        while (next < length && in[next] == noBreakSpace)
            ++next;
        const char16_t ligature = next < length ? ligatureOf(ch, in[next]) : 0;
        if (ligature) {
            out[written++] = ligature;
            i = next;
        } else {
            out[written++] = ch;
        }
    }
    result.truncate(written);
    return result;
}
