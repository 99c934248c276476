#pragma once

#include "platform/data/XmlElement.h"
#include "platform/net/HttpLoader.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace webService {

// A SOAP 1.1 client driven by the service description that the service
// publishes: it learns the endpoint, the namespace and the parameter names of
// the operations from it, sends document-style calls and reports their
// answers by the token of each call.
class SoapClient {
public:
    using Token = quint64;

    std::function<void()> onDescriptionLoaded;
    std::function<void(const QString& operation, const platform::data::XmlElement& answer, Token)> onResult;
    std::function<void(const QString& operation, const QString& fault, Token)> onFault;

    void loadDescription(const QString& address);
    bool hasDescription() const { return !endpoint_.isEmpty(); }

    // Sends the operation; the token names its answer.
    Token call(const QString& operation, const QVariantList& arguments);
    void cancel(Token token);

    // Header elements (whole markup) sent with every call.
    void setHeaders(const QStringList& headerElements) { headers_ = headerElements; }
    void addHeader(const QString& headerElement) { headers_.append(headerElement); }

private:
    struct Call {
        QString operation;
        std::unique_ptr<platform::net::HttpLoader> loader;
    };

    void readDescription(const QByteArray& document);
    QString envelope(const QString& operation, const QVariantList& arguments) const;
    std::shared_ptr<Call> finish(Token token);
    void answered(Token token, const platform::net::HttpResponse& response);
    void failed(Token token, const QString& fault);

    platform::net::HttpLoader descriptionLoader_;
    QString endpoint_;
    QString namespace_;
    QMap<QString, QStringList> parameters_;
    QStringList headers_;
    QMap<Token, std::shared_ptr<Call>> calls_;
    Token nextToken_ = 1;
};

} // namespace webService
