/*
 * Shows one level of the activity tree and lets the user search it by title. setUp creates the
 * caller and loads the level named by the page's content; searchforWork reuses that same caller,
 * so both kinds of answer arrive in result. There the rows are replaced and the base office button
 * is switched on or off by the level of the first row.
 */
#include "post/ui/pages/WorkBankPage.h"

#include "appManager/AppEventContent.h"
#include "contents/LinkData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "popForm/PopField.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::WorkBankPage)

namespace {
constexpr double disabledAlpha = 0.3;
} // namespace

WorkBankPage::WorkBankPage()
    : preLoader(&partOfClass<PreLoader>(*this)),
      list(&partOfClass<DynamicLinks>(*this)),
      searchField(&partOfClass<popForm::PopField>(*this)),
      searchBtn_mc(&platform::screens::part<Clip>(*this, "searchBtn_mc")),
      workBankBaseOffice_mc(&platform::screens::part<Clip>(*this, "workBankBaseOffice_mc"))
{
    list->setHeight(list->height() + stageManager::StageManager::stageDelta().height());
    searchField->setUp(searchTag, QStringLiteral(""));
    // The button stays off until an answer has shown which level the page is on.
    setBaseOfficeEnabled(false);
    Obj::setButton(searchBtn_mc, Callback::bind(this, &WorkBankPage::searchforWork));
    Obj::setButton(workBankBaseOffice_mc, Callback::bind(this, &WorkBankPage::workBankBaseOfficeFun));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &WorkBankPage::unload));
}

void WorkBankPage::setUp(const contents::PageData& pageData)
{
    caller.reset(new webservice::service::WorkBank(true, true));
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &WorkBankPage::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &WorkBankPage::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &WorkBankPage::result));
    caller->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &WorkBankPage::result));
    caller->load(pageData.content, QStringLiteral(""));
}

void WorkBankPage::searchforWork()
{
    // The search button works from the constructor on, while the caller exists only after setUp;
    // an earlier tap is ignored.
    if (!caller)
        return;
    preLoader->setVisible(true);
    // The caller brings the text to the Arabic yeh and kaf the server indexes.
    const QString text = searchField->text();
    // searchCode is sent only along with typed text: for the text "bank" the call is load("0",
    // "bank").
    if (text.isEmpty())
        caller->load(QStringLiteral(""), QStringLiteral(""));
    else
        caller->load(searchCode, text);
}

void WorkBankPage::workBankBaseOfficeFun()
{
    contents::LinkData link;
    link.id = QStringLiteral("WorkBankBaseOffice");
    link.level = -1;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

bool WorkBankPage::baseOfficeEnabled() const
{
    // The clip's own touch state is the only record of this, so there is no separate flag to keep
    // in step.
    return workBankBaseOffice_mc->touchEnabled();
}

void WorkBankPage::result()
{
    preLoader->setVisible(false);
    const webservice::type::WorkBankRespond& reply = caller->data();
    // A refused reply shows the server's title and leaves the page; the return keeps its rows from
    // reaching the list.
    if (!reply.accepted()) {
        Hints::show(reply.ErrorTitle);
        appManager::AppEventContent back = appManager::AppEventContent::lastPage();
        dispatchEvent(back);
        return;
    }
    list->setUp(caller->pageDataResult());
    // The first row stands for the whole answer: Level 4 turns the button on, Level 3 turns it
    // off. An empty answer has no row to judge by, so the button keeps the state the previous
    // answer gave it.
    if (!reply.Result.isEmpty())
        setBaseOfficeEnabled(reply.Result.first().Level == 4);
}

void WorkBankPage::setBaseOfficeEnabled(bool enabled)
{
    // Look and touch change together, so a faded button cannot be tapped and a full one can.
    workBankBaseOffice_mc->setAlpha(enabled ? 1 : disabledAlpha);
    workBankBaseOffice_mc->setTouchEnabled(enabled);
}

void WorkBankPage::unload()
{
    cancelServic(caller.get());
}

} // namespace post::ui::pages
