#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform::storage {
class NamedStore;
}

// Shaped and measured texts kept across runs in a named local store, under
// the map "unicodetemp": cache key to result. The map holds names, numbers
// and addresses the user saw, so it is capped to the newest entries and
// cleared at sign-out. A new or dropped entry is written as a change of that
// entry alone (the store appends it to its log); the changes of one frame are
// written together at the end of the frame, and a clearing writes the store
// whole. A text asked again in
// the same run is found by its question alone, without making its key.
class ShapedTextCache
{
public:
    // A text as asked for: the text itself and whatever else its stored key
    // holds (the field's width and format, the options), compared whole.
    struct Question
    {
        QString text;
        QString font;
        std::array<double, 10> fields{};
        friend bool operator==(const Question&, const Question&) = default;
    };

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
    // The result of a question answered before in this run, found by a
    // quick hash of it and the question compared whole, without making its
    // stored key; none when it was not, or its entry has gone since.
    std::optional<QString> find(const Question& question) const;
    // That the question's answer is stored under `key`.
    void remember(const Question& question, const QString& key);
    void clear();
    // Writes a change that waits for the end of the frame now.
    void writePending();

private:
    struct Answer
    {
        QString key;
        QString result;
    };
    void forget(const QString& key);
    void dropOldest();
    platform::storage::NamedStore& store() const;
    void scheduleWrite();
    void write();

    QString storeName_;
    platform::data::Value::Object entries;
    QStringList order;
    QHash<Question, Answer> answers;
    QHash<QString, Question> questionOf;
    bool pending = false;
    platform::events::EventDispatcher frameEnd;
    platform::events::Callback onFrameEnd;
};

size_t qHash(const ShapedTextCache::Question& question, size_t seed = 0);
