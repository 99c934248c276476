#pragma once

#include "platform/data/Value.h"

#include <QString>
#include <QStringList>

namespace map {

// The map page's text, cut once where the options object goes: every
// "MY_PARAM_TO_SPLIT_AND_REPLACE" with its double quotes. Each load only puts
// a new object between the pieces.
class MapPage {
public:
    static inline const QString placeholder = QStringLiteral("\"MY_PARAM_TO_SPLIT_AND_REPLACE\"");

    MapPage() = default;
    explicit MapPage(const QString& text);

    // The page with the options object in every place.
    QString with(const QString& optionsJson) const;

    // JSON text that is safe as a script value inside the page: "<", ">",
    // "&", U+2028 and U+2029 become \u escapes, so no text of a marker can
    // end the script or start markup. Every value stays the same.
    static QString scriptJson(const platform::data::Value& value);

private:
    QStringList pieces_;
    qsizetype length_ = 0;
};

} // namespace map
