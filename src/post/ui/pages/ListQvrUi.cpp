/*
 * Searches complaints by mobile number and lists them. The button leads to search(), which checks
 * the number and loads the caller; the answer returns to result(), which refills the list or shows
 * a hint. setUp() must run before a search, since it prepares the caller.
 */
#include "post/ui/pages/ListQvrUi.h"

#include "Obj.h"
#include "com/velqorapp/StringFunctions.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Hints.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(post::ui::pages::ListQvrUi)

ListQvrUi::ListQvrUi()
    : phone_mc(&part<popForm::PopField>(*this, "phone_mc")), sendRequest_mc(&part<Clip>(*this, "sendRequest_mc")),
      list(Obj::findThisClass<DynamicLinks>(this, true))
{
    if (list == nullptr)
        throw QString("The complaint list needs its list");
    phone_mc->setUp(QStringLiteral("شماره همراه:"), text(core::UserManager::userMobile()), QStringLiteral("number"),
                    false, true, true, 1, 1, 1, 11);
    Obj::setButton(sendRequest_mc, Callback::bind(this, &ListQvrUi::search));
    showHubErrors();
}

void ListQvrUi::setUp(const contents::PageData&)
{
    // The extra stage size is added to the list's present size, so this is meant to run once for
    // an instance.
    const QRectF extra = stageManager::StageManager::stageDelta();
    list->setWidth(list->width() + extra.width());
    list->setHeight(list->height() + extra.height());
    renew(caller, Callback::bind(this, &ListQvrUi::result));
}

void ListQvrUi::search()
{
    const QString phone = phone_mc->text();
    // Checked before busy(true), so a refused number sends nothing and leaves no busy state
    // behind.
    if (!com::velqorapp::StringFunctions::isMobileNumber(phone)) {
        Hints::show(badNumber);
        return;
    }
    busy(true);
    caller->load(phone);
}

void ListQvrUi::result()
{
    // Busy ends before the error test, so both ways out release the page. After an error the
    // former rows stay.
    busy(false);
    if (chekError(caller->requestedData, caller->id)) {
        Hints::show(caller->data().ErrorTitle);
        return;
    }
    // The rows of another search would pass for this number's: none stay.
    list->setUpFromScratch(caller->pageDataResult());
    // The list has been emptied by now; the hint tells the user why.
    if (caller->data().Result.isEmpty())
        Hints::show(noComplaints);
}

} // namespace post::ui::pages
