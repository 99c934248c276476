#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QObject>
#include <QString>

namespace post::webservice::type {

// The reply to a carrier's rating; "Result" is the message to show.
struct PorterageRateRespond : BaseResult {
    Q_GADGET
    Q_PROPERTY(int ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QString Result MEMBER Result)
public:
    int ErrorId = 0;
    QString ErrorTitle;
    QString Result;
};

} // namespace post::webservice::type
