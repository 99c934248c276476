/*
 * Keeps a side menu in step with the session. A frame counter delays the set-up, which stretches
 * the link list, subscribes to the session and the shared event hub, and draws the first state;
 * after that, events drive the changes. Signing in or out goes through showList(), which swaps the
 * links and the profile part together, while a loaded profile fills in name and picture
 * separately. The flag satUp records that the listeners were added, so the destructor knows
 * whether to take them off.
 */
#include "post/ui/pages/SliderMenuList.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/events/Event.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Avatra.h"
#include "post/ui/pages/UserProfileUi.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using contents::displayPages::DynamicLinks;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using post::core::EventManager;
using post::core::Manager;
using post::core::UserManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::SliderMenuList)

SliderMenuList::SliderMenuList()
    : list_(Obj::findThisClass<DynamicLinks>(this, true)),
      avatra_(Obj::findThisClass<Avatra>(this, true)),
      profileName_mc(&part<TitleText>(*this, "profileName_mc")),
      userprofileUi(&part<platform::display::DisplayObject>(*this, "userprofileUi"))
{
    // The menu cannot work without its list, so construction fails here; avatra_ may be null, and
    // its uses test for that.
    if (list_ == nullptr)
        throw QString("SliderMenuList needs a DynamicLinks among its parts");
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &SliderMenuList::countTick));
}

SliderMenuList::~SliderMenuList()
{
    if (satUp)
        listen(false);
}

void SliderMenuList::countTick()
{
    // The test comes before the count: frameCounter starts at 0, so ten ticks raise it to 10 and
    // the next one matches. The listener is removed at that point, so setUp() runs once.
    if (frameCounter == setUpTick) {
        removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &SliderMenuList::countTick));
        setUp();
    }
    ++frameCounter;
}

void SliderMenuList::setUp()
{
    // This adds to the present height, so a second run would stretch the list again.
    list_->setHeight(list_->height() + stageManager::StageManager::stageDelta().height());
    listen(true);
    satUp = true;
    // A sign-in that happened before the listeners were added is not reported here, so the first
    // state is read directly.
    showList(UserManager::isActive());
}

void SliderMenuList::listen(bool on)
{
    // Adding and removing share one path, so both passes name the same events and methods. A null
    // dispatcher is skipped, which matters when a manager is absent at destruction.
    const auto change = [on](platform::events::EventDispatcher* on_, const QString& type, const Callback& listener) {
        if (on_ == nullptr)
            return;
        if (on)
            on_->addEventListener(type, listener);
        else
            on_->removeEventListener(type, listener);
    };
    UserManager* session = Manager::userManager.get();
    change(session, EventManager::LOGOUT, Callback::bind(this, &SliderMenuList::signedOut));
    for (const QString& type : {EventManager::ACTIVE_BY_PASS, EventManager::ACTIVE, EventManager::SET_PASS})
        change(session, type, Callback::bind(this, &SliderMenuList::signedIn));
    change(Manager::eventDispacher.get(), EventManager::GET_USER_PROFILE,
           Callback::bind(this, &SliderMenuList::profileLoaded));
}

void SliderMenuList::showList(bool signedIn_)
{
    const contents::PageData home = contents::Contents::homePage();
    contents::PageData shown;
    // The chosen links go into links1 of a fresh page in both cases: signed in, home.links2
    // becomes shown.links1.
    shown.links1 = signedIn_ ? home.links2 : home.links1;
    list_->setUp(shown);
    userprofileUi->setVisible(signedIn_);
}

void SliderMenuList::signedIn()
{
    showList(true);
}

void SliderMenuList::signedOut()
{
    // showList() changes only the links and the profile part's visibility, so the old user's
    // picture and name are cleared separately.
    if (avatra_ != nullptr)
        avatra_->onRemoveImageFile();
    profileName_mc->setUp(QString(""));
    showList(false);
}

void SliderMenuList::profileLoaded()
{
    const bool active = UserManager::isActive();
    // Visibility follows the session even without profile data; name and picture need both. An
    // empty picture address leaves the present picture alone.
    userprofileUi->setVisible(active);
    if (!active || !UserProfileUi::data)
        return;
    const auto& profile = *UserProfileUi::data;
    const QString picture = profile.imageNameUrl();
    if (avatra_ != nullptr && !picture.isEmpty())
        avatra_->setup(picture);
    profileName_mc->setUp(profile.FirstName + QStringLiteral(" ") + profile.LastName);
}

} // namespace post::ui::pages
