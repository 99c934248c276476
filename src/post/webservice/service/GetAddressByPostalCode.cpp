#include "post/webservice/service/GetAddressByPostalCode.h"

namespace post::webservice::service {

GetAddressByPostalCode::GetAddressByPostalCode(QString codeMelli)
    : BaseCaller(QStringLiteral("/api/mainapi/GetAddressByPostalCodev2"),
                 QVariant::fromValue(type::GetAddressByPostalCodeResult()), false, false, QDateTime(), true),
      codeMelli(std::move(codeMelli))
{
    id = activationServiceId;
    neverCacheAnswers();
}

void GetAddressByPostalCode::load(const QString& PostalCode, int Methode)
{
    loadParam(QVariantMap{{QStringLiteral("code"), PostalCode}, {QStringLiteral("Methode"), Methode}});
}

void GetAddressByPostalCode::addHeader()
{
    BaseCaller::addHeader();
    headerList.append({QStringLiteral("user"), codeMelli});
}

} // namespace post::webservice::service
