#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>

#include <cmath>

namespace post::webservice::service::PostOfficeReserveList {

// One taken slot of the asked day at a branch.
struct PostOfficeReserveListRespondResultModel {
    Q_GADGET
    Q_PROPERTY(QDateTime ReservedDate MEMBER ReservedDate)
    Q_PROPERTY(bool IsItYou MEMBER IsItYou)
    Q_PROPERTY(double OrderPostAddressId MEMBER OrderPostAddressId)
public:
    QDateTime ReservedDate;
    bool IsItYou = false;
    double OrderPostAddressId = std::nan("");

    friend bool operator==(const PostOfficeReserveListRespondResultModel&,
                           const PostOfficeReserveListRespondResultModel&) = default;
};

// The taken slots of one day at a branch; the booking page takes the rows
// without looking at the envelope.
struct PostOfficeReserveListRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::service::PostOfficeReserveList::PostOfficeReserveListRespondResultModel> Result
                   MEMBER Result)
public:
    enum class Slot { Free, Yours, Taken };

    double ErrorId = std::nan("");
    QVariant ErrorTitle;
    QList<PostOfficeReserveListRespondResultModel> Result;

    // A slot is booked when a row starts at its very millisecond: the
    // user's own or someone else's; a free slot that has begun is taken too.
    Slot slotAt(const QDateTime& start, const QDateTime& now) const;
};

} // namespace post::webservice::service::PostOfficeReserveList
