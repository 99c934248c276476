/*
 * Fetches the operator's contact details and puts them into three text elements. setUp() creates
 * the call and hands its loading to fetch() of InfoPage; answered() then reads the reply.
 */
#include "post/ui/pages/ContactUs.h"

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/pages/InfoTexts.h"
#include "post/webservice/service/Contact.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(post::ui::pages::ContactUs)

ContactUs::ContactUs()
    : address_mc(&part<TextParag>(*this, "address_mc")),
      call1_mc(&part<TitleText>(*this, "call1_mc")),
      call2_mc(&part<TitleText>(*this, "call2_mc"))
{
}

void ContactUs::setUp(const contents::PageData&)
{
    contact = new post::webservice::service::Contact(true, true);
    fetch(contact, [this] { contact->load(); });
}

void ContactUs::answered()
{
    const auto& reply = contact->data();
    // An error or an empty Result leaves the elements as they were. The test must stay ahead of
    // the dereference below.
    if (reply.ErrorId != 0 || reply.Result.holdsNothing())
        return;
    const auto& details = *reply.Result;
    showPlainText(*address_mc, details.Address);
    call1_mc->setUp(details.Call, true);
    call2_mc->setUp(details.Phone, false);
}

} // namespace post::ui::pages
