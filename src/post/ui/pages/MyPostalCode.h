#pragma once

#include "appManager/DisplayPageInterface.h"
#include "post/core/Manager.h"
#include "platform/runtime/LaterOwned.h"
#include "post/webservice/service/GetBarcode_ssn.h"

#include <QDateTime>
#include <QPointer>

namespace contents::displayPages {
class DynamicLinks;
}
namespace popForm {
class PopField;
class PopFieldDate;
}

namespace post::ui::pages {

class PreLoader;

// The postal box: the postal items of a period sent or received under a
// national code or a postal code, each with its unique code and the code
// owner's role. The period opens from one month back to tomorrow.
class MyPostalCode : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE MyPostalCode();
    ~MyPostalCode() override;

    void setUp(const contents::PageData& pageData) override;

    static constexpr int nationalCode = 2;
    static constexpr int postalCode = 1;
    static constexpr int codeLength = 10;
    static constexpr double notAllowedAlpha = 0.6;

    // One month back by the Gregorian calendar, a day the earlier month
    // lacks rolling on into the next (31 May gives 1 May).
    static QDateTime monthBefore(const QDateTime& date);
    // A date as the server takes it: Solar Hijri "yyyy/mm/dd".
    static QString serverDate(const QDateTime& date);

    int typeCode = nationalCode;
    QDateTime from;
    QDateTime to;

private:
    void makeRequest();
    void setUpCode(const QString& tag);
    void validCode();
    void changeToNational();
    void changeToPostal();
    void changeKind(int kind, const QString& tag);
    void fromDateUpdated();
    void toDateUpdated();
    void sendData();
    void result();
    void serverFailed(restPymService::RestPymEvent* event);
    void unload();

    QPointer<popForm::PopField> code_mc;
    QPointer<platform::display::Clip> radioNational_mc;
    QPointer<platform::display::Clip> radioPostalCode_mc;
    QPointer<popForm::PopFieldDate> fromDate_mc;
    QPointer<popForm::PopFieldDate> toDate_mc;
    QPointer<platform::display::DisplayObject> fromDateError_mc;
    QPointer<platform::display::DisplayObject> toDateError_mc;
    QPointer<platform::display::InteractiveObject> sendRequest_mc;
    QPointer<platform::display::DisplayObject> noData_mc;
    QPointer<PreLoader> loader;
    QPointer<contents::displayPages::DynamicLinks> list;
    platform::runtime::LaterOwned<webservice::service::GetBarcode_ssn> getBarcode;
};

} // namespace post::ui::pages
