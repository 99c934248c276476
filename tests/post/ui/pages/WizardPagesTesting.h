#pragma once

#include "AccountPageTesting.h"
#include "BitmapEffects.h"
#include "FileManager.h"
#include "LogCapture.h"
#include "Obj.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/files/Folders.h"
#include "platform/graphics/Bitmap.h"
#include "UnicodeStatic.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "popForm/PopField.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/ChekButton.h"
#include "post/ui/pages/SubmitReauestBttonLevels.h"
#include "post/ui/pages/SubmitRequestImage.h"
#include "stageManager/StageManager.h"
#include "tabMenu/TabItemBass.h"
#include "tabMenu/TabMenuManager.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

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
        stageManager::StageManager::forgetRun();
        AccountPageTest::TearDown();
    }

    // A screen taller than the design for the rest of the test; its extra height.
    double tallScreen()
    {
        stageManager::StageManager::setUp(&stage(), 768, 1365);
        return stageManager::StageManager::stageDelta().height();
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

    // The desktop build's gallery is a picture in the desktop folder, here
    // of a home of the test's own; the picture chosen opens in the editor.
    struct DesktopGallery {
        DesktopGallery()
        {
            qputenv("HOME", home.path().toUtf8());
            QDir().mkpath(platform::files::Folders::desktop());
            FileManager::seveFile(platform::files::File(platform::files::Folders::desktop() + "/images.jpg"), picture);
        }
        ~DesktopGallery() { qputenv("HOME", oldHome); }
        const QByteArray picture = BitmapEffects::createJPG(platform::graphics::Bitmap(8, 6, false, 0xFF2E7D32), 80);
        QByteArray oldHome = qgetenv("HOME");
        QTemporaryDir home;
    };
    // The user takes the gallery's picture into the widget, unchanged.
    bool pickFromGallery(post::ui::pages::SubmitRequestImage& widget)
    {
        const auto editor = platform::display::make<photoEditor::PhotoEdit>();
        stage().addChild(editor);
        photoEditor::PhotoEdit::setUp(QRectF(0, 0, 768, 1024), false);
        widget.buttonArray();
        stepFrames(8);
        if (!pressSecond("گالری") || !until([&] { return editor->isOpen(); }))
            return false;
        photoEditor::PhotoEdit::close();
        return true;
    }

    static QString shaped(const QString& text) { return UnicodeStatic::convert(text); }
    static void type(popForm::PopField* field, const QString& text) { field->setText(text); }

    platform::display::Ref<platform::display::Clip> holder;
    QStringList next;
    LogCapture log;
};
