#pragma once

// GNU FriBidi as the reference for shaping and visual order: the Unicode bidi
// algorithm on a right-to-left paragraph, Arabic joining, presentation forms
// and lam-alef ligatures. Shared by the comparison test and the benchmark.
#include <fribidi.h>

#include <QList>
#include <QString>

#include <vector>

class FribidiReference
{
public:
    // Marks are left where the bidi algorithm puts them, as our engine does.
    static constexpr FriBidiFlags flags =
        FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_REMOVE_SPECIALS | FRIBIDI_FLAGS_ARABIC;

    // The visual line in UTF-32, with FriBidi's U+FEFF fillers after
    // lam-alef ligatures still in it.
    std::vector<FriBidiChar> visual(const std::vector<FriBidiChar>& logical)
    {
        const FriBidiStrIndex length = FriBidiStrIndex(logical.size());
        types.resize(logical.size());
        brackets.resize(logical.size());
        levels.resize(logical.size());
        joining.resize(logical.size());
        std::vector<FriBidiChar> line = logical;
        fribidi_get_bidi_types(logical.data(), length, types.data());
        fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
        FriBidiParType direction = FRIBIDI_PAR_RTL;
        const FriBidiLevel maxLevel = fribidi_get_par_embedding_levels_ex(
            types.data(), brackets.data(), length, &direction, levels.data());
        fribidi_get_joining_types(logical.data(), length, joining.data());
        fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
        fribidi_shape(flags, levels.data(), length, joining.data(), line.data());
        // Both steps answer 0 on failure; an empty line then fails the comparison.
        if (maxLevel == 0 ||
            !fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), line.data(), nullptr))
            line.clear();
        return line;
    }

    static std::vector<FriBidiChar> utf32(const QString& text)
    {
        const QList<uint> codes = text.toUcs4();
        return std::vector<FriBidiChar>(codes.begin(), codes.end());
    }

    // The visual line as our fields take it: UTF-16, without the fillers.
    QString visual(const QString& logical)
    {
        QString result;
        for (FriBidiChar code : visual(utf32(logical)))
            if (code != 0xFEFF)
                result.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1));
        return result;
    }

private:
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiArabicProp> joining;
};
