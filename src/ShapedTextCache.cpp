#include "ShapedTextCache.h"

#include "platform/events/Event.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"

#include <QSet>

using platform::data::Value;
using platform::events::Event;
using platform::storage::NamedStore;

namespace {

Value::Array keysOf(const QStringList& order)
{
    Value::Array keys;
    keys.reserve(order.size());
    for (const QString& key : order)
        keys.append(key);
    return keys;
}

} // namespace

ShapedTextCache::ShapedTextCache(QString storeName)
    : storeName_(std::move(storeName)), onFrameEnd([this] { writePending(); })
{
    NamedStore& store = this->store();
    if (!store.contains(mapKey))
        store.setValue(mapKey, Value::Object());
    entries = store.value(mapKey).toObject();
    // Entries of a store written before the order was kept count as the
    // oldest.
    QStringList listed;
    QSet<QString> seen;
    for (const Value& item : store.value(orderKey).toArray()) {
        const QString key = item.toText();
        if (entries.contains(key) && !seen.contains(key)) {
            seen.insert(key);
            listed.append(key);
        }
    }
    for (auto key = entries.keyBegin(); key != entries.keyEnd(); ++key)
        if (!seen.contains(*key))
            order.append(*key);
    order += listed;
    // The store is made to hold what the cache holds, so that later changes
    // can be written to it as changes of single entries.
    const Value::Array keys = keysOf(order);
    if (!store.value(mapKey).isObject() || !(store.value(orderKey) == Value(keys))) {
        store.setValue(mapKey, entries);
        store.setValue(orderKey, keys);
    }
    dropOldest();
}

std::optional<QString> ShapedTextCache::find(const QString& key) const
{
    const auto found = entries.constFind(key);
    if (found == entries.cend())
        return std::nullopt;
    const QString result = found->toText();
    if (result.isEmpty() || result == QStringLiteral("undefined"))
        return std::nullopt;
    return result;
}

void ShapedTextCache::save(const QString& key, const QString& result)
{
    NamedStore& store = this->store();
    if (entries.contains(key)) {
        order.removeOne(key);
        store.removeItem(orderKey, key);
        forget(key);
    }
    entries.insert(key, result);
    store.setMember(mapKey, key, result);
    order.append(key);
    store.appendItem(orderKey, key);
    dropOldest();
    scheduleWrite();
}

std::optional<QString> ShapedTextCache::find(const Question& question) const
{
    const auto found = answers.constFind(question);
    if (found == answers.cend())
        return std::nullopt;
    return found->result;
}

void ShapedTextCache::remember(const Question& question, const QString& key)
{
    const std::optional<QString> result = find(key);
    if (!result)
        return;
    forget(key);
    answers.insert(question, {key, *result});
    questionOf.insert(key, question);
}

void ShapedTextCache::forget(const QString& key)
{
    const auto question = questionOf.constFind(key);
    if (question == questionOf.cend())
        return;
    answers.remove(*question);
    questionOf.erase(question);
}

void ShapedTextCache::clear()
{
    entries.clear();
    order.clear();
    answers.clear();
    questionOf.clear();
    // Written whole, so that no log keeps what the user saw.
    store().setValue(mapKey, Value::Object());
    store().setValue(orderKey, Value::Array());
    scheduleWrite();
}

void ShapedTextCache::dropOldest()
{
    while (order.size() > maxEntries) {
        const QString oldest = order.takeFirst();
        entries.remove(oldest);
        store().removeMember(mapKey, oldest);
        store().removeItem(orderKey, oldest);
        forget(oldest);
    }
}

NamedStore& ShapedTextCache::store() const
{
    return NamedStore::shared(storeName_);
}

void ShapedTextCache::scheduleWrite()
{
    // Without a running system there are no frames to wait for.
    if (!platform::runtime::Runtime::current()) {
        write();
        return;
    }
    if (pending)
        return;
    pending = true;
    frameEnd.addEventListener(Event::EXIT_FRAME, onFrameEnd);
}

void ShapedTextCache::writePending()
{
    if (!pending)
        return;
    pending = false;
    frameEnd.removeEventListener(Event::EXIT_FRAME, onFrameEnd);
    write();
}

void ShapedTextCache::write()
{
    // A failed write is logged by the store; the entries stay in memory for
    // this run and the next change tries again.
    store().flush();
}

size_t qHash(const ShapedTextCache::Question& question, size_t seed)
{
    seed = qHashMulti(seed, question.text, question.font);
    return qHashRange(question.fields.begin(), question.fields.end(), seed);
}
