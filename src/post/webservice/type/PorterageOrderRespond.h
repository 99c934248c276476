/*
 * Pairs the error fields of a reply with the list of offers it brought.
 */
#pragma once

#include "post/webservice/type/PorterageOrderRespondResultModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The carriers' offers for one order.
struct PorterageOrderRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::PorterageOrderRespondResultModel> Result MEMBER Result)
public:
    // Starts as NaN, which equals no number, so an unfilled reply cannot pass for error id 0.
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<PorterageOrderRespondResultModel> Result;
};

} // namespace post::webservice::type
