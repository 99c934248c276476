#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/GetAddressByPostalCodeResult.h"

namespace post::webservice::service {

// The address behind a postal code. The "user" header carries what the page
// gives: the national code at sign-up, the session token in the address book.
class GetAddressByPostalCode : public BaseCaller {
    Q_OBJECT
public:
    explicit GetAddressByPostalCode(QString codeMelli = QString(""));

    type::GetAddressByPostalCodeResult& data() { return dataAs<type::GetAddressByPostalCodeResult>(); }
    void load(const QString& PostalCode, int Methode);

protected:
    void addHeader() override;

private:
    QString codeMelli;
};

} // namespace post::webservice::service
