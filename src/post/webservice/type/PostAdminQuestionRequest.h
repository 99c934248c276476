#pragma once

#include "post/webservice/type/AdminQuestionListRespond.h"

#include <QObject>
#include <QString>

namespace post::webservice::type {

// One answer of a survey as it is sent. UserRequestId is the order's id as
// decimal text for a survey about an order, "0" for a general survey;
// MobileNumber and Email are given for a general survey only.
struct PostAdminQuestionRequest {
    Q_GADGET
    Q_PROPERTY(QString AdminQuestionId MEMBER AdminQuestionId)
    Q_PROPERTY(QString UserAnswer MEMBER UserAnswer)
    Q_PROPERTY(int UserAnswerId MEMBER UserAnswerId)
    Q_PROPERTY(QString UserRequestId MEMBER UserRequestId)
    Q_PROPERTY(QString MobileNumber MEMBER MobileNumber)
    Q_PROPERTY(QString Email MEMBER Email)
public:
    QString AdminQuestionId;
    QString UserAnswer;
    int UserAnswerId = 0;
    QString UserRequestId;
    QString MobileNumber;
    QString Email;

    // The answer to one question; an answer that holds nothing goes out as null.
    static PostAdminQuestionRequest answerTo(const AdminQuestionListRespondResultModel& question,
                                             const QString& UserRequestId, const QString& MobileNumber = QStringLiteral(""),
                                             const QString& Email = QStringLiteral(""));

    friend bool operator==(const PostAdminQuestionRequest&, const PostAdminQuestionRequest&) = default;
};

} // namespace post::webservice::type
