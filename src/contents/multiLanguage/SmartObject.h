#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace contents::multiLanguage {

// An open record of texts: a field can be added under any key, and a key that
// was never set reads as none, which callers tell apart from the empty text.
class SmartObject
{
public:
    void saveValue(const QString& key, const QString& text) { fields_.insert(key, text); }

    std::optional<QString> value(const QString& key) const
    {
        const auto field = fields_.constFind(key);
        return field == fields_.constEnd() ? std::nullopt : std::optional<QString>(*field);
    }
    // The text for a caption: "" for a key that was never set.
    QString text(const QString& key) const { return fields_.value(key, QString("")); }
    bool has(const QString& key) const { return fields_.contains(key); }
    qsizetype size() const { return fields_.size(); }

private:
    QHash<QString, QString> fields_;
};

} // namespace contents::multiLanguage
