/*
 * Shows one saved address and lets the user edit or delete it. Editing registers a page record
 * that carries the address and then asks for that page by event. Deleting runs from a question
 * through a server call to a refresh request, with the preloader visible while the call is under
 * way. At most one call is held at a time, and dropCall detaches it whenever the row leaves the
 * stage, is destroyed or starts another.
 */
#include "post/ui/linkItem/UserAddressListLinkItem.h"

#include "Obj.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "contents/Contents.h"
#include "contents/PageData.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "post/webservice/service/RemoveUserAddress.h"
#include "restPymService/RestPymEvent.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using post::webservice::service::RemoveUserAddress;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::UserAddressListLinkItem)

UserAddressListLinkItem::UserAddressListLinkItem()
    : LinkItem(true, false),
      Address_mc(&part<TextParag>(*this, "Address_mc")),
      State_mc(&part<TitleText>(*this, "State_mc")),
      Town_mc(&part<TitleText>(*this, "Town_mc")),
      PostalCode_mc(&part<TitleText>(*this, "PostalCode_mc")),
      delete_mc(&part<Clip>(*this, "delete_mc")),
      edit_mc(&part<Clip>(*this, "edit_mc")),
      preLoader_(Obj::findThisClass<pages::PreLoader>(this, true))
{
    // The later steps of a deletion use the preloader without a test, so a row lacking one is
    // refused at construction.
    if (preLoader_ == nullptr)
        throw QString("UserAddressListLinkItem needs a PreLoader among its parts");
    preLoader_->setVisible(false);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &UserAddressListLinkItem::dropCall));
}

UserAddressListLinkItem::~UserAddressListLinkItem()
{
    // A row can be destroyed without having been removed from the stage, so the call is dropped
    // here too; a second drop finds nothing to do.
    dropCall();
}

void UserAddressListLinkItem::setUp(const contents::LinkData& linkData)
{
    LinkItem::setUp(linkData);
    address_.reset();
    // Only data of exactly the Address type is accepted. Otherwise address_ stays empty: the row
    // shows blank texts, and edit and remove return at once.
    if (linkData.dynamicData.metaType() == QMetaType::fromType<Address>())
        address_ = linkData.dynamicData.value<Address>();
    const Address shown = address_.value_or(Address());
    Address_mc->setUp(shown.Address);
    State_mc->setUp(shown.State);
    Town_mc->setUp(shown.Town);
    PostalCode_mc->setUp(shown.PostalCode, false);
    Obj::setButton(edit_mc, Callback::bind(this, &UserAddressListLinkItem::edit));
    Obj::setButton(delete_mc, Callback::bind(this, &UserAddressListLinkItem::askToDelete));
}

void UserAddressListLinkItem::imSelected(Event*)
{
}

void UserAddressListLinkItem::edit()
{
    if (!address_)
        return;
    const QVariant dynamicData = QVariant::fromValue(*address_);
    // The edit page starts as a copy of the list page's record and gets its own id and the
    // address. It is registered before the event asks for it by id.
    contents::PageData page = contents::Contents::getPage(listPageId);
    page.id = editPageId;
    page.dynamicData = dynamicData;
    contents::Contents::addSinglePageData(page);
    contents::LinkData link;
    link.id = editPageId;
    link.level = -1;
    link.dynamicData = dynamicData;
    appManager::AppEventContent open(link);
    dispatchEvent(open);
}

void UserAddressListLinkItem::askToDelete()
{
    // The question may be answered after the row is gone; the guarded pointer turns that answer
    // into nothing.
    QPointer<UserAddressListLinkItem> self(this);
    popForm::Hints::ask(QString(""), popForm::Hints::text(QStringLiteral("askDeletAddress")), Callback([self] {
                            if (self != nullptr)
                                self->remove();
                        }));
}

void UserAddressListLinkItem::remove()
{
    if (!address_)
        return;
    preLoader_->setVisible(true);
    // An earlier call is detached first, so its late answer cannot hide the preloader of the new
    // one.
    dropCall();
    call.reset(new RemoveUserAddress());
    call->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserAddressListLinkItem::removed));
    call->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserAddressListLinkItem::removeFailed));
    call->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserAddressListLinkItem::retry));
    call->load(address_->Id);
}

void UserAddressListLinkItem::removed()
{
    preLoader_->setVisible(false);
    // The row does not take itself out; it asks for a refresh. The event goes last, so no member
    // is used after listeners have acted on it.
    appManager::AppEventContent reload = appManager::AppEvent::refreshEvent();
    dispatchEvent(reload);
}

void UserAddressListLinkItem::removeFailed()
{
    preLoader_->setVisible(false);
}

// A removal that may have reached the server is left to the user.
void UserAddressListLinkItem::retry()
{
    if (call == nullptr)
        return;
    // A call that may be sent again is repeated after retryDelay, and the preloader stays visible
    // meanwhile. Otherwise the wait ends and the user is told about the connection.
    if (call->mayResend()) {
        call->reLoad(retryDelay);
        return;
    }
    preLoader_->setVisible(false);
    popForm::Hints::noInternet();
}

void UserAddressListLinkItem::dropCall()
{
    if (call == nullptr)
        return;
    // The listeners are removed with the same object and method they were added with, and before
    // the cancel, so cancelling cannot call back into the row.
    call->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserAddressListLinkItem::removed));
    call->removeEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserAddressListLinkItem::removeFailed));
    call->removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserAddressListLinkItem::retry));
    call->cansel();
    call.reset();
}

} // namespace post::ui::linkItem
