#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <cmath>

namespace post::webservice::type {

// Earlier destination addresses, as texts.
struct UserDestinationAddressRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariantList Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QVariantList Result;
};

} // namespace post::webservice::type
