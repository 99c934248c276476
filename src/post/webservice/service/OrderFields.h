#pragma once

#include "post/webservice/type/SubmitRequestRespondModel.h"

#include <QString>
#include <QVariantMap>

namespace post::webservice::service {

// The fields that a single submit and a batch of kept orders send alike.
class OrderFields {
public:
    OrderFields() = delete;

    static QVariantMap common(const type::SubmitRequestRespondModel& order);
    // A place id held as text, read as a whole number; 0 when it is not one.
    static qint64 wholeNumber(const QString& text);
};

} // namespace post::webservice::service
