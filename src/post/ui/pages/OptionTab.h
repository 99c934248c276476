#pragma once

#include "tabMenu/TabItemBass.h"

#include <QString>

namespace post::ui::pages {

// The base of the application's option tabs: a group and how it behaves.
class OptionTab : public tabMenu::TabItemBass
{
    Q_OBJECT
public:
    struct Flags {
        bool remembersCurrentTab;
        bool sendsOnBuild;
        bool retapSendsAgain;
        // The symbol draws the caption on the frame of the tab's name; for
        // names that are keys of other texts too ("B1" is a parcel type, "home"
        // a page-id button), so the language file is never asked.
        bool drawsCaption;
    };
    // The wizard's choices: rebuilt pages restore them from the order, and a
    // re-tap opens a choice's follow-up dialog again.
    static constexpr Flags wizardChoice{false, false, true, false};
    // Shown again as last tapped when the page is rebuilt, without telling the page.
    static constexpr Flags rememberedChoice{true, false, true, true};
    // The footer's tab announces itself and ignores a tap on itself.
    static constexpr Flags footer{true, true, false, true};

protected:
    OptionTab(const QString& group, Flags flags);
    void setTitle() override;

private:
    bool drawsCaption_;
};

} // namespace post::ui::pages
