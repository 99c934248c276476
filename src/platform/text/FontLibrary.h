#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace platform::text {

// The fonts the application ships under Data/fonts and embeds in its fields.
// Layout font names ("B Yekan", "Calibri") map to the shipped faces; a name
// that maps to none is not embedded. Every face falls back on the others for
// the characters it lacks, so Persian and Latin mix in one run.
class FontLibrary {
public:
    struct Choice {
        QRawFont font;
        bool fakeBold = false;  // bold asked for, drawn by thickening the regular face
    };

    // The library of the Data/fonts folder beside the executable, loaded once.
    static const FontLibrary& shared();
    explicit FontLibrary(const QString& folder);

    bool isEmbedded(const QString& layoutName) const;
    // Faces to try for a layout name, the one it maps to first; for a name
    // that is not embedded, the default face first. Kept once worked out:
    // every layout and every character box asks again.
    const std::vector<int>& facesFor(const QString& layoutName) const;
    // Kept once made; the library belongs to the thread that draws.
    Choice font(int face, double pixelSize, bool bold) const;
    // A character's glyph in the font of font(face, pixelSize, bold) and its
    // advance; none when the face lacks the character. Kept once looked up:
    // a list's rows lay out the same letters over and over.
    struct Glyph {
        quint32 index = 0;
        double advance = 0;
    };
    std::optional<Glyph> glyph(int face, double pixelSize, bool bold, char32_t code) const;
    // The family under which native widgets find the face a layout name maps
    // to (the default face for a name that is not embedded); the face is
    // registered with the platform's font database on first use. Empty when
    // no face is shipped.
    QString widgetFamily(const QString& layoutName) const;

private:
    struct Face {
        QString family;
        QByteArray regular;
        QByteArray bold;  // empty when the face has no bold file
    };
    struct Mapping {
        int face = -1;  // -1: not embedded
        std::vector<int> order;
    };
    const Mapping& mappingOf(const QString& layoutName) const;
    int faceIndex(const QString& layoutName) const;

    std::vector<Face> faces_;
    mutable std::map<std::tuple<int, bool, double>, QRawFont> loaded_;
    mutable std::map<std::tuple<int, bool, double, char32_t>, std::optional<Glyph>> glyphs_;
    mutable std::map<int, QString> registered_;
    mutable std::map<QString, Mapping> mappings_;
};

}  // namespace platform::text
