#pragma once

#include "PopMenu1.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "platform/events/MouseEvent.h"
#include "popForm/PopField.h"
#include "post/core/UserManager.h"
#include "post/ui/JobsBankFixture.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/GetCalcPriceUi.h"
#include "post/ui/pages/GetCitiesDropDownUi.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/ExtraTimeTabItem.h"
#include "post/ui/pages/TabItemInsuranceType.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/ui/pages/TabItemParcelType.h"
#include "support/ScriptedTextInput.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

#include <QJsonArray>

// The whole application with the price calculator as its user meets it:
// the place boxes answered by the stand-in's place list (ایران 1,
// افغانستان 2, عراق 3 at every level), fields typed into, tabs and boxes
// tapped wherever the scroller has them.
class CalculatorTest : public JobsBankTest {
protected:
    static inline const QString iran = QStringLiteral("ایران");
    static inline const QString afghanistan = QStringLiteral("افغانستان");
    static inline const QString iraq = QStringLiteral("عراق");

    void SetUp() override
    {
        post::ui::pages::GetCalcPriceUi::cashObject.reset();
        // The packing sizes are answered to a session only.
        GlobalStorage::save(post::core::UserManager::tokenKey, QStringLiteral("standin-session-token-5f2c"));
        JobsBankTest::SetUp();
    }
    void TearDown() override
    {
        JobsBankTest::TearDown();
        post::ui::pages::GetCalcPriceUi::cashObject.reset();
    }

    post::ui::pages::GetCalcPriceUi& openForm()
    {
        // Made anew also when it is on display already.
        appManager::App::changePage(post::ui::pages::GetCalcPriceUi::pageId, -1, QVariant(), true);
        settle();
        auto* form = page<post::ui::pages::GetCalcPriceUi>();
        EXPECT_NE(form, nullptr);
        settle(10);
        return *form;
    }
    post::ui::pages::GetCalcPriceUi* form() const { return page<post::ui::pages::GetCalcPriceUi>(); }
    static const std::shared_ptr<QVariantMap>& cashObject() { return post::ui::pages::GetCalcPriceUi::cashObject; }

    // A part of the page on display by its instance name, at any depth.
    template <class Part = platform::display::DisplayObject>
    Part* find(const QString& name) const
    {
        const platform::display::DisplayObject* shown = page<platform::display::DisplayObject>();
        return shown ? qobject_cast<Part*>(findIn(shown, name)) : nullptr;
    }
    template <class Part = platform::display::DisplayObject>
    Part& get(const QString& name) const
    {
        Part* found = find<Part>(name);
        if (found == nullptr)
            throw std::runtime_error("no part " + name.toStdString());
        return *found;
    }
    static platform::display::DisplayObject* findIn(const platform::display::DisplayObject* from, const QString& name)
    {
        const auto* container = qobject_cast<const platform::display::Container*>(from);
        if (container == nullptr)
            return nullptr;
        for (int i = 0; i < container->numChildren(); ++i) {
            platform::display::DisplayObject* child = container->getChildAt(i);
            if (child->name() == name)
                return child;
            if (auto* deeper = findIn(child, name))
                return deeper;
        }
        return nullptr;
    }

    // A tap on a part, wherever the scroller has it.
    void press(platform::display::DisplayObject& part, int frames = 2)
    {
        platform::events::MouseEvent click(platform::events::MouseEvent::CLICK, {}, {}, false);
        part.dispatchEvent(click);
        settle(frames);
    }
    void press(const QString& name, int frames = 2) { press(get(name), frames); }
    // The tab's selection as its tap sends it.
    void select(const QString& group, const QString& name)
    {
        tabMenu::TabMenuEvent selection(tabMenu::TabMenuEvent::SELECT, group, name);
        tabMenu::TabMenuManager::event().dispatchEvent(selection);
        settle(2);
    }
    // A tap on a box's tick, which toggles it.
    void tick(const QString& box) { press(*get<post::ui::pages::ChekButton>(box).getChildByName("tick_mc")); }
    void type(const QString& field, const QString& text)
    {
        get<popForm::PopField>(field).setText(text);
        settle(2);
    }

    // Opens the place box's list and picks the entry of that title.
    bool pick(const QString& box, const QString& title)
    {
        press(box);
        return generalDialogOpens() && pressOn(*PopMenu1::instance, title);
    }
    bool generalDialogOpens()
    {
        return waitFor([] { return PopMenu1::isOpen() && PopMenu1::instance->shownContent() != nullptr; });
    }
    // Presses the button of that caption on a dialog.
    bool pressOn(popForm::PopMenu& dialog, const QString& title)
    {
        for (const auto& slot : dialog.myContent->buttonSlots())
            if (slot && slot->title == title) {
                slot->select();
                settle(4);
                return true;
            }
        return false;
    }
    static QStringList captionsOn(const popForm::PopMenu& dialog)
    {
        QStringList captions;
        for (const popForm::PopButtonEntry& entry : dialog.shownContent()->buttonList)
            captions << entry.title();
        return captions;
    }
    // Types into the insured-value prompt and presses its submit button.
    bool enterAmount(const QString& value)
    {
        if (!generalDialogOpens())
            return false;
        auto* field = Obj::findThisClass<popForm::PopField>(PopMenu1::instance.data(), true);
        if (field == nullptr)
            return false;
        field->setText(value);
        return pressOn(*PopMenu1::instance, QStringLiteral("ثبت"));
    }
    // Selects the kind and answers the packing question.
    bool chooseKind(const QString& name, bool packed)
    {
        select(post::ui::pages::TabItemParcelType::GROUPNAME, name);
        return dialogText() == post::ui::pages::GetCalcPriceUi::askPacking &&
               pressOn(*PopMenu2::instance, packed ? QStringLiteral("بله") : QStringLiteral("خیر"));
    }
    // Origin افغانستان / عراق and destination ایران / افغانستان, a weight, a
    // service and no insured value.
    void fillValid(const QString& service = QStringLiteral("T1"))
    {
        ASSERT_TRUE(pick("group1_state", afghanistan));
        ASSERT_TRUE(pick("group1_city", iraq));
        ASSERT_TRUE(pick("group2_state", iran));
        ASSERT_TRUE(pick("group2_city", afghanistan));
        type("Weight_mc", "1500");
        select(post::ui::pages::TabItemParcelServiceType::GROUPNAME, service);
        select(post::ui::pages::TabItemInsuranceType::GROUPNAME, "R1");
    }
    void armAndSubmit()
    {
        if (!form()->armed())
            press("robot_mc");
        press("submit_mc");
    }
    // Keeps the page changes of the form from leaving it, and writes them down.
    void holdPageChanges()
    {
        form()->addEventListener(appManager::AppEvent::PAGE_CHANGES, [this](appManager::AppEvent* event) {
            if (const auto* change = dynamic_cast<appManager::AppEventContent*>(event))
                held << change->linkData.id;
            event->stopPropagation();
        });
    }

    ScriptedTextInputs inputs;
    QStringList held;
};
