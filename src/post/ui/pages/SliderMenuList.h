#pragma once

#include "platform/display/Clip.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace contents::displayPages {
class DynamicLinks;
}

namespace post::ui::pages {

class Avatra;

// The content of the side menu: the home page's first link list while signed
// out, its second while signed in, with the user's name and picture. It sets
// itself up on its eleventh frame tick, once the screen around it stands.
class SliderMenuList : public platform::display::Clip
{
    Q_OBJECT
public:
    static constexpr int setUpTick = 10;

    Q_INVOKABLE SliderMenuList();
    ~SliderMenuList() override;

    contents::displayPages::DynamicLinks* list() const { return list_; }
    appManager::displayContentElemets::TitleText* profileName() const { return profileName_mc; }
    platform::display::DisplayObject* profileButton() const { return userprofileUi; }
    Avatra* avatra() const { return avatra_; }
    bool isSatUp() const { return satUp; }

private:
    void countTick();
    void setUp();
    void showList(bool signedIn);
    void signedIn();
    void signedOut();
    void profileLoaded();
    void listen(bool on);

    QPointer<contents::displayPages::DynamicLinks> list_;
    QPointer<Avatra> avatra_;
    QPointer<appManager::displayContentElemets::TitleText> profileName_mc;
    QPointer<platform::display::DisplayObject> userprofileUi;
    int frameCounter = 0;
    bool satUp = false;
};

} // namespace post::ui::pages
