#pragma once

#include "post/ui/pages/QvrPage.h"
#include "post/webservice/service/SaveNewQvr.h"

#include <QPointer>

namespace platform::display {
class Clip;
}
namespace popForm {
class PopField;
}

namespace post::ui::pages {

class QvrPicker;

// The complaint form: the complaint's text, the customer's names, national
// code, mobile and the package's serial, and the kind, region and service
// picked from the shipped lists. A send that passes the checks files the
// complaint and shows its tracking code; nothing on the form changes, so the
// next send files another one.
class SaveNewQvrUi : public QvrPage
{
    Q_OBJECT
public:
    static inline const QString noFirstName = QStringLiteral("لطفا نام خود را وارد نمایید");
    static inline const QString noLastName = QStringLiteral("لطفا نام خانوادگی خود را وارد نمایید");
    static inline const QString noNationalCode = QStringLiteral("لطفا کد ملی خود را وارد نمایید");
    static inline const QString noKind = QStringLiteral("لطفا نوع شکایت خود را انتخاب نماید");
    // The kind under which a complaint names the service it is about.
    static inline const QString kindWithService = QStringLiteral("99");

    Q_INVOKABLE SaveNewQvrUi();

    void setUp(const contents::PageData& pageData) override;

private:
    void setUpFields();
    void send();
    // The first check that fails, or "" when all pass.
    QString refusal() const;
    void result();

    QPointer<popForm::PopField> Description_mc;
    QPointer<popForm::PopField> firstName_mc;
    QPointer<popForm::PopField> lastName_mc;
    QPointer<popForm::PopField> nationalCode_mc;
    QPointer<popForm::PopField> mobile_mc;
    QPointer<popForm::PopField> serial_mc;
    QPointer<QvrPicker> kind;
    QPointer<QvrPicker> location;
    QPointer<QvrPicker> service;
    QPointer<platform::display::Clip> sendRequest_mc;
    Owned<webservice::service::SaveNewQvr> caller;
};

} // namespace post::ui::pages
