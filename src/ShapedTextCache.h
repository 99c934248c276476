#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"

#include <QString>
#include <QStringList>

#include <optional>

// Shaped and measured texts kept across runs in a named local store, under
// the map "unicodetemp": cache key to result. The map holds names, numbers
// and addresses the user saw, so it is capped to the newest entries and
// cleared at sign-out. Each change writes the whole store; the changes of one
// frame are written together at the end of the frame.
class ShapedTextCache
{
public:
    static inline const QString mapKey = QStringLiteral("unicodetemp");
    // The keys of the map, oldest first, so that the oldest go first.
    static inline const QString orderKey = QStringLiteral("unicodetempOrder");
    static constexpr qsizetype maxEntries = 2000;

    // Opens the store of that name; the map is created in it when missing.
    explicit ShapedTextCache(QString storeName);
    ShapedTextCache(const ShapedTextCache&) = delete;
    ShapedTextCache& operator=(const ShapedTextCache&) = delete;

    const QString& storeName() const { return storeName_; }
    qsizetype size() const { return order.size(); }

    // The stored result; none when absent, "" or "undefined", which a lost
    // or broken write may have left.
    std::optional<QString> find(const QString& key) const;
    void save(const QString& key, const QString& result);
    void clear();
    // Writes a change that waits for the end of the frame now.
    void writePending();

private:
    void dropOldest();
    void scheduleWrite();
    void write();

    QString storeName_;
    platform::data::Value::Object entries;
    QStringList order;
    bool pending = false;
    platform::events::EventDispatcher frameEnd;
    platform::events::Callback onFrameEnd;
};
