/*
 * Sends the typed tracking code to the server and writes the outcome on a single line. setUp has
 * to come before the first query, because it creates the call that query loads and result reads.
 */
#include "post/ui/pages/QueryQvrUi.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(post::ui::pages::QueryQvrUi)

QueryQvrUi::QueryQvrUi()
    : barCode_mc(&part<popForm::PopField>(*this, "barCode_mc")), Description_mc(&part<TitleText>(*this, "Description_mc")),
      sendRequest_mc(&part<Clip>(*this, "sendRequest_mc"))
{
    barCode_mc->setUp(QStringLiteral("کد رهگیری:"), QString(""), QStringLiteral("number"));
    Obj::setButton(sendRequest_mc, Callback::bind(this, &QueryQvrUi::query));
}

void QueryQvrUi::setUp(const contents::PageData&)
{
    renew(caller, Callback::bind(this, &QueryQvrUi::result));
}

void QueryQvrUi::query()
{
    const QString code = barCode_mc->text();
    // Returning before busy(true) matters: no call would follow to turn the indicator off again.
    if (code.isEmpty())
        return;
    busy(true);
    caller->load(code);
}

void QueryQvrUi::result()
{
    // Comes before the check so that the indicator stops for a refused reply too.
    busy(false);
    const webservice::type::QueryQvrRespond& reply = caller->data();
    // False means the reply was accepted. Otherwise an unknown code gets the page's own text, and
    // other refusals show the server's error title.
    if (!chekError(caller->requestedData, caller->id))
        Description_mc->setUp(reply.Result);
    else
        Description_mc->setUp(reply.notFound() ? notFound : reply.ErrorTitle);
}

} // namespace post::ui::pages
