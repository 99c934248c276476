/*
 * Builds the keys under which REST answers are cached and passes loads and saves on to
 * SavedDatas2. A key can be made from scratch by generateID or kept between calls by a RequestKey;
 * both end in keyOf, so an answer saved through one is found through the other. The plain load and
 * save make the key and hand over to loadUnder and saveUnder. The last lookup's results sit in
 * static fields shared by all callers, so they must be read before the next lookup.
 */
#include "restPymService/RestServiceSaver.h"

#include "TamriskLogger.h"
#include "dataManager/SavedDatas2.h"
#include "platform/system/Random.h"

#include <QStringList>

#include <algorithm>

namespace restPymService {

namespace {

QString headerDigest(const Header& header)
{
    // A null value is hashed as the text "null" and an empty one as nothing, so the two give
    // different keys.
    const QString value = header.second.isNull() ? QStringLiteral("null") : header.second;
    return platform::system::Random::md5Hex((header.first + value).toUtf8());
}

QString headerPart(const QList<Header>& headerArray)
{
    QString part;
    // Digests are joined in list order, shared headers first, so reordering headers changes the
    // key. Only the caller's own list is filtered for "Accept".
    for (const Header& shared : RestPymService::headers())
        part += headerDigest(shared);
    for (const Header& header : headerArray)
        if (header.first != u"Accept")
            part += headerDigest(header);
    return part;
}

// The request text without quotes, braces and brackets, its comma-separated
// pieces in the order of their UTF-16 code units: the key then does not
// depend on the order in which the members were written.
QString parameterPart(const QString& jsonParam)
{
    QString flat = jsonParam;
    // For example, {"b":2,"a":1} becomes b:2,a:1 and, once sorted, a:1,b:2, the same as for
    // {"a":1,"b":2}.
    flat.remove(u'"').remove(u'{').remove(u'}').remove(u'[').remove(u']');
    QStringList pieces = flat.split(u',');
    std::sort(pieces.begin(), pieces.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return pieces.join(u',');
}

QString keyOf(const QString& id, const QString& jsonParam, const QString& headers)
{
    // Any change to this layout leaves answers already stored under keys that are no longer asked
    // for.
    return id + u':' + parameterPart(jsonParam) + u':' + RestPymService::serverDomain() + headers;
}

} // namespace

QString RestServiceSaver::generateID(const QString& id, const QString& jsonParam, const QList<Header>& headerArray)
{
    return keyOf(id, jsonParam, headerPart(headerArray));
}

// The returned reference points into this object, and its text changes with the next call that
// makes a new key.
const QString& RestServiceSaver::RequestKey::of(const QString& id, const QString& jsonParam,
                                                const QList<Header>& headerArray)
{
    // A header without a value has a digest of its own, so null is told from empty.
    const auto sameHeaders = [](const QList<Header>& a, const QList<Header>& b) {
        return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const Header& x, const Header& y) {
            // QString's == treats null and empty as equal, hence the separate isNull test.
            return x.first == y.first && x.second == y.second && x.second.isNull() == y.second.isNull();
        });
    };
    const QList<Header>& shared = RestPymService::headers();
    // Without made_, a new object's empty fields could match an empty request and return a key
    // that was never built.
    const bool sameDigests = made_ && sameHeaders(headers_, headerArray) && sameHeaders(shared_, shared);
    if (sameDigests && id_ == id && jsonParam_ == jsonParam && domain_ == RestPymService::serverDomain())
        return key_;
    if (!sameDigests) {
        headers_ = headerArray;
        shared_ = shared;
        headerPart_ = headerPart(headerArray);
        made_ = true;
    }
    id_ = id;
    jsonParam_ = jsonParam;
    domain_ = RestPymService::serverDomain();
    key_ = keyOf(id, jsonParam, headerPart_);
    return key_;
}

QVariant RestServiceSaver::load(const QString& id, const QString& jsonParam, const QList<Header>& headerArray)
{
    return loadUnder(id, generateID(id, jsonParam, headerArray));
}

QVariant RestServiceSaver::loadUnder(const QString& id, const QString& key)
{
    const QVariant value = SavedDatas2::load(key);
    // Taken right after the load, before another lookup can change savedDate.
    lastCashDate = double(SavedDatas2::savedDate);
    if (TamriskLogger::isOn())
        TamriskLogger::log(QStringLiteral("Offline answer of ") + RestPymService::loggable(id) + QStringLiteral(" : ")
                           + (value.isValid() ? QString::number(value.toByteArray().size()) : QStringLiteral("none")));
    return value;
}

void RestServiceSaver::save(const QString& id, const QString& jsonParam, const QVariant& value,
                            const QList<Header>& headerArray)
{
    saveUnder(id, generateID(id, jsonParam, headerArray), value);
}

void RestServiceSaver::saveUnder(const QString& id, const QString& key, const QVariant& value)
{
    // Sizing a text means encoding it once more: only for a log that is written.
    if (TamriskLogger::isOn())
        TamriskLogger::log(QStringLiteral("Save offline answer of ") + RestPymService::loggable(id)
                           + QStringLiteral(" : ") + QString::number(value.toByteArray().size()));
    SavedDatas2::save(key, value);
}

void RestServiceSaver::clear()
{
    lastLoadedData = QVariant();
    lastCashDate = 0;
    SavedDatas2::clear();
}

bool RestServiceSaver::isExpired(const QString& id, const QString& jsonParam, const QDateTime& lastAcceptableDate)
{
    // Replaced on every call, so a miss also discards what an earlier check found; lastCashDate is
    // not updated here.
    lastLoadedData = SavedDatas2::loadIfNewer(keyOf(id, jsonParam, QString()), lastAcceptableDate);
    return !lastLoadedData.isValid();
}

} // namespace restPymService
