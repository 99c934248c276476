#pragma once

#include "AccountPageTesting.h"
#include "LogCapture.h"
#include "Obj.h"
#include "UnicodeStatic.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "popForm/PopField.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/SubmitReauestBttonLevels.h"
#include "tabMenu/TabItemBass.h"
#include "tabMenu/TabMenuManager.h"

#include <QStringList>

// The order wizard's pages of the shipped screens against the stand-in, on a
// new order, a fresh tab hub and check boxes that remember nothing; the page
// changes they send are written down.
class WizardPagesTest : public AccountPageTest {
protected:
    using Order = post::core::SubmitRequestManager::Order;

    void SetUp() override
    {
        AccountPageTest::SetUp();
        tabMenu::TabMenuManager::setup();
        post::ui::pages::ChekButton::statusSave.reset();
        post::core::SubmitRequestManager::clearOfflineData();
        post::core::SubmitRequestManager::tempFile.reset();
        holder = platform::display::make<platform::display::Clip>();
        stage().addChild(holder);
        holder->addEventListener(appManager::AppEvent::PAGE_CHANGES,
                                 [this](appManager::AppEventContent* change) { next << change->linkData.id; });
    }
    void TearDown() override
    {
        PopMenu1::closeInstance();
        stage().removeChildren();
        post::core::SubmitRequestManager::DataSubmitRequest.reset();
        post::core::SubmitRequestManager::tempFile.reset();
        tabMenu::TabMenuManager::setup();
        AccountPageTest::TearDown();
    }

    static Order& order() { return *post::core::SubmitRequestManager::DataSubmitRequest; }

    // The page of that symbol shown in the page area and set up.
    template <class Page>
    Page& open()
    {
        const auto clip = library.create(QString(Page::staticMetaObject.className()).section("::", -1));
        holder->addChild(clip);
        auto& page = *qobject_cast<Page*>(clip.get());
        page.setUp(contents::PageData());
        stepFrames(2);
        return page;
    }
    void leave(platform::display::DisplayObject& page) { holder->removeChild(&page); }

    static platform::display::DisplayObject* partOf(const platform::display::DisplayObject& page, const QString& name)
    {
        return Obj::get(name, &page);
    }
    void tapOn(const platform::display::DisplayObject& page, const QString& name)
    {
        click(partOf(page, name));
        stepFrames(8);
    }
    static bool isSelected(const platform::display::DisplayObject& page, const QString& tab)
    {
        const auto* bg = Obj::get<platform::display::Clip>(QStringLiteral("bg"), partOf(page, tab));
        return bg != nullptr && bg->currentFrame() == tabMenu::TabItemBass::selectedFrame;
    }
    static bool gateOpen() { return post::ui::pages::SubmitReauestBttonLevels::current()->isOpen(); }
    void tapGate()
    {
        click(post::ui::pages::SubmitReauestBttonLevels::current());
        stepFrames(8);
    }

    // What the general dialog shows: its title and text, "" when closed.
    QString generalText() const { return PopMenu1::isOpen() ? general->shownContent()->mainTXT : QString(""); }
    QString generalTitle() const { return PopMenu1::isOpen() ? general->titleField()->text() : QString(""); }
    // The entries of the general dialog's pick list, as title and id.
    QList<QPair<QString, int>> entries() const
    {
        QList<QPair<QString, int>> found;
        if (PopMenu1::isOpen())
            for (const popForm::PopButtonEntry& entry : general->shownContent()->buttonList)
                if (entry.sharedData() != nullptr && entry.sharedData()->id.isValid())
                    found.append({entry.sharedData()->title, entry.sharedData()->id.toInt()});
        return found;
    }
    bool pressGeneral(const QString& title)
    {
        const bool pressed = PopMenu1::isOpen() && press(*general, title);
        stepFrames(8);
        return pressed;
    }
    bool pressSecond(const QString& title)
    {
        const bool pressed = press(*second, title);
        stepFrames(8);
        return pressed;
    }

    static QString shaped(const QString& text) { return UnicodeStatic::convert(text); }
    static void type(popForm::PopField* field, const QString& text) { field->setText(text); }

    platform::display::Ref<platform::display::Clip> holder;
    QStringList next;
    LogCapture log;
};
