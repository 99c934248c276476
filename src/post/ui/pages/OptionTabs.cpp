// The option tabs of the order wizard, the price calculator, the truck
// order and the footer: each fixes its group and how the group behaves.

#include "post/ui/pages/ExtraTimeTabItem.h"
#include "post/ui/pages/TabItem.h"
#include "post/ui/pages/TabItemBarType.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "post/ui/pages/TabItemInsuranceType2.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "post/ui/pages/TabItemTrukType.h"

#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

namespace {

// How a group behaves.
struct Flags {
    bool remembersCurrentTab;
    bool sendsOnBuild;
    bool retapSendsAgain;
};
// The wizard's choices: rebuilt pages restore them from the order, and a
// re-tap opens a choice's follow-up dialog again.
constexpr Flags wizardChoice{false, false, true};
// Shown again as last tapped when the page is rebuilt, without telling the page.
constexpr Flags rememberedChoice{true, false, true};
// The footer's tab announces itself and ignores a tap on itself.
constexpr Flags footer{true, true, false};

} // namespace

PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemParcelType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemParcelServiceType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemInsuranceType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemInsuranceType2)
PLATFORM_REGISTER_CLASS(post::ui::pages::ExtraTimeTabItem)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemBarType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemTrukType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItem)

TabItemParcelType::TabItemParcelType()
    : TabItemBass(GROUPNAME, wizardChoice.remembersCurrentTab, wizardChoice.sendsOnBuild, wizardChoice.retapSendsAgain)
{
}

TabItemParcelServiceType::TabItemParcelServiceType()
    : TabItemBass(GROUPNAME, wizardChoice.remembersCurrentTab, wizardChoice.sendsOnBuild, wizardChoice.retapSendsAgain)
{
}

TabItemInsuranceType::TabItemInsuranceType()
    : TabItemBass(GROUPNAME, wizardChoice.remembersCurrentTab, wizardChoice.sendsOnBuild, wizardChoice.retapSendsAgain)
{
}

TabItemInsuranceType2::TabItemInsuranceType2()
    : TabItemBass(GROUPNAME, wizardChoice.remembersCurrentTab, wizardChoice.sendsOnBuild, wizardChoice.retapSendsAgain)
{
}

ExtraTimeTabItem::ExtraTimeTabItem()
    : TabItemBass(GROUPNAME, wizardChoice.remembersCurrentTab, wizardChoice.sendsOnBuild, wizardChoice.retapSendsAgain)
{
}

TabItemBarType::TabItemBarType()
    : TabItemDrawnCaption(GROUPNAME, rememberedChoice.remembersCurrentTab, rememberedChoice.sendsOnBuild,
                          rememberedChoice.retapSendsAgain)
{
}

TabItemTrukType::TabItemTrukType()
    : TabItemDrawnCaption(GROUPNAME, rememberedChoice.remembersCurrentTab, rememberedChoice.sendsOnBuild,
                          rememberedChoice.retapSendsAgain)
{
}

TabItem::TabItem()
    : TabItemDrawnCaption(GROUPNAME, footer.remembersCurrentTab, footer.sendsOnBuild, footer.retapSendsAgain)
{
}

} // namespace post::ui::pages
