#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// The number of units of one activity in one province. Judged by the reply
// check; id -2 is the server's refusal, whose title the page shows.
struct GetIsicRecordRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QVariant Result;

    // The number of units as it is shown, whether the server sent a number or a text.
    QString units() const;
};

} // namespace post::webservice::type
