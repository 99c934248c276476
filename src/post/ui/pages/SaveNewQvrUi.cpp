/*
 * Gathers a complaint from text fields and three pickers and files it with one request. The
 * constructor finds the parts and links the kind picker to the service picker; setUp fills the
 * fields, wires the button and makes the request with result as its handler. A tap runs send,
 * which stops at the first message from refusal or else goes busy and loads, and result ends that
 * and shows the outcome.
 */
#include "post/ui/pages/SaveNewQvrUi.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/QvrPicker.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using popForm::PopField;

PLATFORM_REGISTER_CLASS(post::ui::pages::SaveNewQvrUi)

namespace {
const QString number = QStringLiteral("number");
const QString keyboard = QStringLiteral("default");
} // namespace

SaveNewQvrUi::SaveNewQvrUi()
    : Description_mc(&part<PopField>(*this, "Description_mc")), firstName_mc(&part<PopField>(*this, "firstName_mc")),
      lastName_mc(&part<PopField>(*this, "lastName_mc")), nationalCode_mc(&part<PopField>(*this, "nationalCode_mc")),
      mobile_mc(&part<PopField>(*this, "mobile_mc")), serial_mc(&part<PopField>(*this, "serial_mc")),
      kind(new QvrPicker(part<Clip>(*this, "kind_mc"), QStringLiteral("نوع شکایت"), QvrTree::kindFile, 2, -1)),
      location(new QvrPicker(part<Clip>(*this, "location_mc"), QStringLiteral("انتخاب منطقه"), QvrTree::locationFile,
                             1, 0)),
      service(new QvrPicker(part<Clip>(*this, "service_mc"), QStringLiteral("انتخاب سرویس"), QvrTree::serviceFile,
                            1, 0)),
      sendRequest_mc(&part<Clip>(*this, "sendRequest_mc"))
{
    // The service picker stays shut until the kind with the id kindWithService is picked.
    service->setEnabled(false);
    // The handler holds its own QPointer to the service picker, not the page. It turns null when
    // that picker is destroyed, hence the test.
    kind->onPicked([service = service](const QvrTree::Node& entry) {
        if (entry.id != kindWithService || service == nullptr)
            return;
        service->setEnabled(true);
        service->setTitle(QvrPicker::pleaseChoose);
    });
    showHubErrors();
}

void SaveNewQvrUi::setUp(const contents::PageData&)
{
    setUpFields();
    kind->setTitle(QvrPicker::pleaseChoose);
    location->setTitle(QvrPicker::pleaseChoose);
    Obj::setButton(sendRequest_mc, Callback::bind(this, &SaveNewQvrUi::send));
    const QRectF page = contents::Contents::config().pageRect();
    new ScrollVQ(this, QRectF(0, 0, page.width(), page.height()), std::nullopt, true, false, true, false, false, 0,
                 std::nullopt, true);
    // send uses caller without a test, so the request has to exist before a tap is answered.
    renew(caller, Callback::bind(this, &SaveNewQvrUi::result));
}

void SaveNewQvrUi::setUpFields()
{
    Description_mc->setUp(QStringLiteral("متن شکایت:"), QString(""), keyboard, false, true, true, 8);
    firstName_mc->setUp(QStringLiteral("نام:"), QString(""));
    lastName_mc->setUp(QStringLiteral("نام خانوادگی:"), QString(""));
    // The last number is the field's limit of characters: 10 here, 11 for the mobile number and 24
    // for the serial.
    nationalCode_mc->setUp(QStringLiteral("کد ملی:"), QString(""), number, false, true, true, 1, 1, 1, 10);
    mobile_mc->setUp(QStringLiteral("شماره همراه:"), text(core::UserManager::userMobile()), number, false, true, true,
                     1, 1, 1, 11);
    serial_mc->setUp(QStringLiteral("سریال بسته:"), QString(""), number, false, true, true, 1, 1, 1, 24);
}

QString SaveNewQvrUi::refusal() const
{
    // The description, mobile number and serial aren't tested and may go out empty.
    if (firstName_mc->text().isEmpty())
        return noFirstName;
    if (lastName_mc->text().isEmpty())
        return noLastName;
    if (nationalCode_mc->text().isEmpty())
        return noNationalCode;
    // -1 is also the last value the constructor gives the kind picker, and here it counts as
    // nothing picked, so the two must change together.
    if (kind->chosenId() == -1)
        return noKind;
    return QString();
}

void SaveNewQvrUi::send()
{
    if (const QString refused = refusal(); !refused.isEmpty()) {
        Hints::show(refused);
        return;
    }
    busy(true);
    // The arguments are told apart by position alone, so a swapped pair could compile unnoticed.
    // The picked ids go out as decimal text.
    caller->load(text(nationalCode_mc->text()), QString::number(kind->chosenId()), text(firstName_mc->text()),
                 text(lastName_mc->text()), text(mobile_mc->text()), text(serial_mc->text()),
                 QString::number(service->chosenId()), text(Description_mc->text()),
                 QString::number(location->chosenId()));
}

void SaveNewQvrUi::result()
{
    // Comes before the check, so the form is freed after a refusal too.
    busy(false);
    if (chekError(caller->requestedData, caller->id)) {
        Hints::show(caller->data().ErrorTitle);
        return;
    }
    Hints::show(QStringLiteral("شکایت شما ثبت شد\nکد رهگیری:\n ") + caller->data().Result, true, 0);
}

} // namespace post::ui::pages
