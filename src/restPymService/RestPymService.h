#pragma once

#include "restPymService/RestPymEventDispatcher.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace restPymService {

// A request header; a null value stands for a header that holds nothing.
using Header = QPair<QString, QString>;

// The REST client's set-up, shared by every call: the base URL, the headers
// added to every request, the shared dispatcher and the bodies that mean a
// server error.
class RestPymService {
public:
    RestPymService() = delete;

    // The base URL gets a final "/" when it has none.
    static void setUp(const QString& ServerDomain, bool activateLogger = false);
    // The base URL; throws the set-up text before setUp.
    static QString domain();
    // The base URL, or a null text before setUp (for the cache key).
    static const QString& serverDomain() { return serverDomain_; }

    static const QList<Header>& headers() { return headers_; }
    static void addHeader(const QString& name, const QString& value);
    static void removeHeader(const QString& name);
    static void resetHeaders() { headers_.clear(); }

    // A location as the log may show it: a query can hold keys and personal data.
    static QString loggable(const QString& location) { return location.section(u'?', 0, 0); }

    // Repeats every status notice, outcome and progress event of every call.
    static RestPymEventDispatcher& eventDispatcher();

    // Whole answer bodies that mean a server error.
    static inline const QStringList serverErrorModels{QStringLiteral("{\"Message\":\"An error has occurred.\"}")};

    // True after every completed answer, false after every connection problem.
    static inline bool isOnline = false;

private:
    static inline QString serverDomain_;
    static inline QList<Header> headers_;
};

} // namespace restPymService
