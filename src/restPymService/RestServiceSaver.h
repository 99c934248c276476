#pragma once

#include "restPymService/RestPymService.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace restPymService {

// The REST client's offline answers: good answers kept in the encrypted SQL
// cache under a key made of the location, the request text, the base URL and
// digests of the headers, so that they can stand in when the server cannot
// be reached.
class RestServiceSaver {
public:
    RestServiceSaver() = delete;

    // The stored answer of the request, or an invalid value.
    static QVariant load(const QString& id, const QString& jsonParam, const QList<Header>& headerArray = {});
    static void save(const QString& id, const QString& jsonParam, const QVariant& value,
                     const QList<Header>& headerArray = {});
    // True when nothing was stored for the request (headers left out) after
    // lastAcceptableDate; what was found stays in lastLoadedData.
    static bool isExpired(const QString& id, const QString& jsonParam, const QDateTime& lastAcceptableDate);
    // Forgets every stored answer.
    static void clear();

    // The request key: the location, ":", the request text's pieces sorted,
    // ":", the base URL and an MD5 digest of every header but "Accept".
    static QString generateID(const QString& id, const QString& jsonParam, const QList<Header>& headerArray = {});

    // The request key of one caller, kept: made again when the location, the
    // request text or the base URL differ from those it was made of, and its
    // header digests, most of its cost, only when the caller's or the shared
    // headers differ.
    class RequestKey {
    public:
        const QString& of(const QString& id, const QString& jsonParam, const QList<Header>& headerArray);

    private:
        QString id_, jsonParam_, domain_, key_, headerPart_;
        QList<Header> headers_, shared_;
        bool made_ = false;
    };
    // load and save under a key already made.
    static QVariant loadUnder(const QString& id, const QString& key);
    static void saveUnder(const QString& id, const QString& key, const QVariant& value);

    // Save time (ms since the epoch) of the answer the last lookup found.
    static inline double lastCashDate = 0;
    static inline QVariant lastLoadedData;
};

} // namespace restPymService
