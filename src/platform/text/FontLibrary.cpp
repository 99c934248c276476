#include "platform/text/FontLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>

namespace platform::text {

Q_LOGGING_CATEGORY(fontLog, "platform.text.fonts")

namespace {

struct ShippedFace {
    const char* family;
    const char* regularFile;
    const char* boldFile;  // empty when there is none
};
// The first face is the default, drawn for fonts that are not embedded.
constexpr ShippedFace shippedFaces[] = {
    {"Noto Sans Arabic", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
    {"Noto Sans", "NotoSans-Regular.ttf", ""},
    // Icons by code point in the private use area (the screens name them, docs/screens.md).
    {"Material Design Icons", "materialdesignicons-webfont.ttf", ""},
};

// The names the screens were designed with, and the shipped face for each.
struct LayoutName {
    const char* name;
    const char* family;
};
constexpr LayoutName layoutNames[] = {
    {"B Yekan", "Noto Sans Arabic"},
    {"Calibri", "Noto Sans"},
};

QByteArray readFont(const QString& folder, const char* file)
{
    if (!*file)
        return {};
    QFile f(folder + u'/' + QLatin1String(file));
    if (!f.open(QIODevice::ReadOnly)) {
        qCCritical(fontLog) << "cannot read the font" << f.fileName() << ":" << f.errorString();
        return {};
    }
    return f.readAll();
}

}  // namespace

const FontLibrary& FontLibrary::shared()
{
    static const FontLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/Data/fonts"));
    return library;
}

FontLibrary::FontLibrary(const QString& folder)
{
    for (const ShippedFace& shipped : shippedFaces) {
        Face face{QLatin1String(shipped.family), readFont(folder, shipped.regularFile),
                  readFont(folder, shipped.boldFile)};
        if (!face.regular.isEmpty())
            faces_.push_back(std::move(face));
    }
    if (faces_.empty())
        qCCritical(fontLog) << "no fonts in" << folder << ": text fields will draw nothing";
}

int FontLibrary::faceIndex(const QString& layoutName) const
{
    QString family = layoutName;
    for (const LayoutName& mapping : layoutNames)
        if (layoutName.compare(QLatin1String(mapping.name), Qt::CaseInsensitive) == 0)
            family = QLatin1String(mapping.family);
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].family.compare(family, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const FontLibrary::Mapping& FontLibrary::mappingOf(const QString& layoutName) const
{
    auto it = mappings_.find(layoutName);
    if (it != mappings_.end())
        return it->second;
    Mapping mapping;
    mapping.face = faceIndex(layoutName);
    if (!faces_.empty()) {
        const int first = std::max(0, mapping.face);
        mapping.order.push_back(first);
        for (int i = 0; i < int(faces_.size()); ++i)
            if (i != first)
                mapping.order.push_back(i);
    }
    return mappings_.emplace(layoutName, std::move(mapping)).first->second;
}

bool FontLibrary::isEmbedded(const QString& layoutName) const
{
    return mappingOf(layoutName).face >= 0;
}

const std::vector<int>& FontLibrary::facesFor(const QString& layoutName) const
{
    return mappingOf(layoutName).order;
}

FontLibrary::Choice FontLibrary::font(int face, double pixelSize, bool bold) const
{
    const Face& f = faces_[size_t(face)];
    const bool realBold = bold && !f.bold.isEmpty();
    const auto key = std::make_tuple(face, realBold, pixelSize);
    auto it = loaded_.find(key);
    if (it == loaded_.end())
        it = loaded_.emplace(key, QRawFont(realBold ? f.bold : f.regular, pixelSize, QFont::PreferNoHinting)).first;
    return {it->second, bold && !realBold};
}

std::optional<FontLibrary::Glyph> FontLibrary::glyph(int face, double pixelSize, bool bold, char32_t code) const
{
    const auto key = std::make_tuple(face, bold, pixelSize, code);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second;
    std::optional<Glyph> found;
    const QRawFont raw = font(face, pixelSize, bold).font;
    if (raw.supportsCharacter(code)) {
        const QString character = QString::fromUcs4(&code, 1);
        Glyph g;
        int count = 1;
        raw.glyphIndexesForChars(character.constData(), int(character.size()), &g.index, &count);
        QPointF advance;
        raw.advancesForGlyphIndexes(&g.index, &advance, 1);
        g.advance = advance.x();
        found = g;
    }
    glyphs_.emplace(key, found);
    return found;
}

QString FontLibrary::widgetFamily(const QString& layoutName) const
{
    const std::vector<int>& order = facesFor(layoutName);
    if (order.empty())
        return {};
    const int face = order.front();
    auto it = registered_.find(face);
    if (it == registered_.end()) {
        const Face& f = faces_[size_t(face)];
        QString family = f.family;
        const int id = QFontDatabase::addApplicationFontFromData(f.regular);
        if (id < 0)
            qCWarning(fontLog) << "the font database refused" << f.family;
        else if (const QStringList names = QFontDatabase::applicationFontFamilies(id); !names.isEmpty())
            family = names.first();
        if (!f.bold.isEmpty())
            QFontDatabase::addApplicationFontFromData(f.bold);
        it = registered_.emplace(face, family).first;
    }
    return it->second;
}

}  // namespace platform::text
