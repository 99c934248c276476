#include "post/webservice/service/Logout.h"

namespace post::webservice::service {

Logout::Logout(QString endingToken)
    : BaseCaller(QStringLiteral("/api/mainapi/logout"), QVariant::fromValue(type::LogoutRespond()), false, false),
      endingToken(std::move(endingToken))
{
    neverCacheAnswers();
}

void Logout::load()
{
    loadParam();
}

void Logout::addHeader()
{
    BaseCaller::addHeader();
    for (restPymService::Header& header : headerList)
        if (header.first == u"Token")
            header.second = endingToken;
}

} // namespace post::webservice::service
