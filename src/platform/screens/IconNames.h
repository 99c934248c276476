#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace platform::screens {

// The names of the icon font's glyphs ("truck", "map-marker", "home"), read
// from the name map shipped beside the font (Data/fonts, docs/screens.md).
// An icon is drawn as the glyph's character in a text field of that font.
class IconNames {
public:
    // The layout font name of the icon font.
    static inline const QString font = QStringLiteral("Material Design Icons");

    // The map of the Data/fonts folder beside the executable, read once.
    static const IconNames& shared();
    // A map file holds one `"name": HEX,` line per glyph; a file that cannot
    // be read is logged and gives no names.
    explicit IconNames(const QString& mapFile);

    // The glyph's character; none for a name the font does not have.
    std::optional<QChar> character(const QString& name) const;
    qsizetype size() const { return codes_.size(); }

private:
    QHash<QString, char16_t> codes_;
};

}  // namespace platform::screens
