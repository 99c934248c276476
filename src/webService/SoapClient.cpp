/*
 * Calls SOAP operations over HTTP, guided by a service description. readDescription takes the
 * endpoint, the namespace and the parameter names from it, and call uses them to build its
 * request, so the description has to be loaded first. Each call has its own loader and a token in
 * calls_; an answer, a failure or cancel takes the token out, so a call ends once. Results and
 * faults reach the owner through onResult and onFault.
 */
#include "webService/SoapClient.h"

#include <QUrl>

#include <optional>

namespace webService {

using platform::data::XmlElement;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

namespace {

// Drops the prefix, which each server chooses freely: soap:Body and Body both give Body.
QString localName(const XmlElement& element) { return element.name().section(u':', -1); }

// Searches depth first in document order, starting with the element itself.
std::optional<XmlElement> findFirst(const XmlElement& element, const std::function<bool(const XmlElement&)>& matches)
{
    if (matches(element))
        return element;
    for (const XmlElement& child : element.children())
        if (auto found = findFirst(child, matches))
            return found;
    return std::nullopt;
}

// Collects descendants only, not the element itself, and goes on searching inside the matches, so
// a parent comes before its nested elements.
void collectNamed(const XmlElement& element, const QString& local, QList<XmlElement>& into)
{
    for (const XmlElement& child : element.children()) {
        if (localName(child) == local)
            into.append(child);
        collectNamed(child, local, into);
    }
}

// The names of an operation's parameters, from the schema element of its
// request: the elements nested in it, in order.
QStringList parameterNames(const XmlElement& requestElement)
{
    QList<XmlElement> nested;
    collectNamed(requestElement, QStringLiteral("element"), nested);
    QStringList names;
    for (const XmlElement& element : nested)
        if (const auto name = element.attribute(QStringLiteral("name")))
            names.append(*name);
    return names;
}

QString argumentText(const QVariant& argument)
{
    // Bytes travel as base64, whose characters need no escaping; other values are sent as escaped
    // text.
    if (argument.metaType().id() == QMetaType::QByteArray)
        return QString::fromLatin1(argument.toByteArray().toBase64());
    return argument.toString().toHtmlEscaped();
}

} // namespace

void SoapClient::loadDescription(const QString& address)
{
    descriptionLoader_.onComplete = [this](const HttpResponse& response) {
        // Another status leaves the client as it was, and onDescriptionLoaded is not called.
        if (response.status >= 200 && response.status < 300)
            readDescription(response.bytes);
    };
    HttpRequest request;
    request.url = QUrl(address);
    descriptionLoader_.load(request);
}

void SoapClient::readDescription(const QByteArray& document)
{
    const auto root = XmlElement::parse(document);
    if (!root)
        return;
    // Requiring the location attribute here is what allows it to be dereferenced below without a
    // check.
    const auto address = findFirst(*root, [](const XmlElement& e) {
        return localName(e) == u"address" && e.attribute(QStringLiteral("location"));
    });
    if (!address)
        return;
    // Nothing is changed before this point, so an unusable document leaves the earlier description
    // in force.
    namespace_ = root->attribute(QStringLiteral("targetNamespace")).value_or(QString());
    parameters_.clear();
    QList<XmlElement> elements;
    collectNamed(*root, QStringLiteral("element"), elements);
    // An operation's request element has children, while a plain parameter element usually has
    // none and is passed over. When a name repeats, the later element wins.
    for (const XmlElement& element : elements)
        if (const auto name = element.attribute(QStringLiteral("name")); name && element.hasChildren())
            parameters_.insert(*name, parameterNames(element));
    endpoint_ = *address->attribute(QStringLiteral("location"));
    // Called last, so the handler can start a call at once with the new endpoint and names.
    if (onDescriptionLoaded)
        onDescriptionLoaded();
}

QString SoapClient::envelope(const QString& operation, const QVariantList& arguments) const
{
    const QStringList names = parameters_.value(operation);
    QString body;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Arguments are matched to names by position. With the single name id, the values 5 and 7
        // are sent as id and arg1; an unknown operation has no names and starts at arg0.
        const QString name = i < names.size() ? names[i] : QStringLiteral("arg%1").arg(i);
        body += u'<' + name + u'>' + argumentText(arguments[i]) + QStringLiteral("</") + name + u'>';
    }
    // The four values go into one arg call, which fills the places in a single pass. With chained
    // calls, a text such as %1 inside an argument would be taken for a place.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<soap:Header>%1</soap:Header><soap:Body><%2 xmlns=\"%3\">%4</%2></soap:Body></soap:Envelope>")
        .arg(headers_.join(QString()), operation, namespace_.toHtmlEscaped(), body);
}

SoapClient::Token SoapClient::call(const QString& operation, const QVariantList& arguments)
{
    const Token token = nextToken_++;
    auto call = std::make_shared<Call>();
    call->operation = operation;
    call->loader = std::make_unique<platform::net::HttpLoader>();
    call->loader->onComplete = [this, token](const HttpResponse& response) { answered(token, response); };
    call->loader->onFailure = [this, token](const QString& error) { failed(token, error); };
    // Registered before the load, because answered and failed ignore a token that is not in
    // calls_.
    calls_.insert(token, call);

    HttpRequest request;
    request.url = QUrl(endpoint_);
    request.method = "POST";
    request.contentType = "text/xml; charset=utf-8";
    // Joins with exactly one slash: urn:demo and Save give urn:demo/Save, and so does urn:demo/.
    const QString action = namespace_ + (namespace_.endsWith(u'/') ? QString() : QStringLiteral("/")) + operation;
    request.addHeader("SOAPAction", '"' + action.toUtf8() + '"');
    request.setTextBody(envelope(operation, arguments));
    call->loader->load(request);
    return token;
}

void SoapClient::cancel(Token token)
{
    // Once the token is taken out, neither onResult nor onFault is called for it. An unknown or
    // finished token does nothing.
    if (const auto call = calls_.take(token))
        call->loader->close();
}

// The loader is running the handler that brought the answer: it goes once it has returned.
std::shared_ptr<SoapClient::Call> SoapClient::finish(Token token)
{
    const auto call = calls_.take(token);
    if (call)
        call->loader.release()->deleteLater();
    return call;
}

void SoapClient::answered(Token token, const HttpResponse& response)
{
    const auto call = finish(token);
    if (!call)
        return;
    // The HTTP status is not looked at: SOAP 1.1 sends faults with status 500, and their text is
    // in the body.
    const auto document = XmlElement::parse(response.bytes);
    const auto body = document ? findFirst(*document, [](const XmlElement& e) { return localName(e) == u"Body"; })
                               : std::nullopt;
    if (!body || !body->hasChildren()) {
        if (onFault)
            onFault(call->operation, QStringLiteral("The answer is not a SOAP envelope"), token);
        return;
    }
    const XmlElement answer = body->children().first();
    if (localName(answer) == u"Fault") {
        // Without a faultstring the whole markup of the answer is reported, so the details are not
        // lost.
        const auto text = findFirst(answer, [](const XmlElement& e) { return localName(e) == u"faultstring"; });
        if (onFault)
            onFault(call->operation, text ? text->text() : answer.markup(), token);
        return;
    }
    if (onResult)
        onResult(call->operation, answer, token);
}

void SoapClient::failed(Token token, const QString& fault)
{
    const auto call = finish(token);
    if (call && onFault)
        onFault(call->operation, fault, token);
}

} // namespace webService
