// The option tabs of the order wizard, the price calculator, the truck
// order and the footer: each fixes its group and how the group behaves.

#include "post/ui/pages/ExtraTimeTabItem.h"
#include "post/ui/pages/OptionTab.h"
#include "post/ui/pages/TabItem.h"
#include "post/ui/pages/TabItemBarType.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "post/ui/pages/TabItemInsuranceType2.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "post/ui/pages/TabItemTrukType.h"

#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

// Each tab class constructed at the bottom is also entered in the class registry here, so a new
// option tab takes a line in both places.
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemParcelType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemParcelServiceType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemInsuranceType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemInsuranceType2)
PLATFORM_REGISTER_CLASS(post::ui::pages::ExtraTimeTabItem)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemBarType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItemTrukType)
PLATFORM_REGISTER_CLASS(post::ui::pages::TabItem)

OptionTab::OptionTab(const QString& group, Flags flags)
    : TabItemBass(group, flags.remembersCurrentTab, flags.sendsOnBuild, flags.retapSendsAgain),
      drawsCaption_(flags.drawsCaption)
{
}

// drawsCaption_ is set after the base constructor has run; a virtual call made from that
// constructor would not reach this override.
void OptionTab::setTitle()
{
    // Of the three flag sets only wizardChoice has drawsCaption false, so only the wizard's tabs
    // get their title from the base.
    if (!drawsCaption_)
        TabItemBass::setTitle();
}

// wizardChoice hands the base false, false, true: no remembered tab, nothing sent on build, and a
// second tap sends again.
TabItemParcelType::TabItemParcelType() : OptionTab(GROUPNAME, wizardChoice) {}
TabItemParcelServiceType::TabItemParcelServiceType() : OptionTab(GROUPNAME, wizardChoice) {}
TabItemInsuranceType::TabItemInsuranceType() : OptionTab(GROUPNAME, wizardChoice) {}
TabItemInsuranceType2::TabItemInsuranceType2() : OptionTab(GROUPNAME, wizardChoice) {}
ExtraTimeTabItem::ExtraTimeTabItem() : OptionTab(GROUPNAME, wizardChoice) {}
// rememberedChoice differs from the wizard's set in its first and last flags: the group keeps its
// current tab, and the base sets no title.
TabItemBarType::TabItemBarType() : OptionTab(GROUPNAME, rememberedChoice) {}
TabItemTrukType::TabItemTrukType() : OptionTab(GROUPNAME, rememberedChoice) {}
// The one tab here that sends on build and does not send again on a re-tap.
TabItem::TabItem() : OptionTab(GROUPNAME, footer) {}

} // namespace post::ui::pages
