#pragma once

#include "FormFixture.h"
#include "PopMenu1.h"
#include "PopMenu2.h"
#include "contents/Contents.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Application.h"
#include "popForm/PopMenu.h"
#include "popForm/PopMenuContenDisplay.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"

#include <memory>
#include <vector>

// The two dialogs of the layout, built from the shipped screens in the
// layout's order (the application's dialog first, the general one last), on
// the manual clock, with no back or cancel names and no language file.
class DialogEngineTest : public FormTest
{
protected:
    DialogEngineTest()
    {
        contents::Contents::setUp({}, false, false, false);
        popForm::PopMenu::backDisable();
        popForm::PopMenu::staticCanselEnabled({});
        PopMenu1::makeHeightDynamic(0, 1024);
        second = &placed<PopMenu2>(QStringLiteral("PopMenu2"));
        general = &placed<PopMenu1>(QStringLiteral("PopMenu1"));
        for (popForm::PopMenu* dialog : {static_cast<popForm::PopMenu*>(second), static_cast<popForm::PopMenu*>(general)})
            notices.listen(dialog->popDispatcher, {popForm::PopMenuEvent::POP_SHOWS, popForm::PopMenuEvent::POP_CLOSED,
                                                   popForm::PopMenuEvent::POP_BUTTON_SELECTED});
    }
    ~DialogEngineTest() override
    {
        popForm::PopMenu::backDisable();
        popForm::PopMenu::staticCanselEnabled({});
        PopMenu1::makeHeightDynamic(0, 1024);
    }

    static std::shared_ptr<popForm::PopMenuContent> content(const QString& text,
                                                            std::vector<popForm::PopButtonEntry> buttons = {})
    {
        return std::make_shared<popForm::PopMenuContent>(text, nullptr, std::move(buttons));
    }
    static std::shared_ptr<popForm::PopButtonData> data(const QString& title, const QVariant& id = {},
                                                        unsigned frame = 1, const QVariant& dynamicData = {})
    {
        return std::make_shared<popForm::PopButtonData>(title, frame, id, true, false, true, QString(""), dynamicData);
    }

    // The answers a dialog's callback got, in order.
    platform::events::Callback recordAnswers()
    {
        return [this](popForm::PopMenuEvent* answer) { answers.push_back(answer->copy()); };
    }

    // Sends the back key; true when something kept it from page navigation.
    bool backKey()
    {
        platform::events::KeyboardEvent key(platform::events::KeyboardEvent::KEY_DOWN,
                                            platform::events::Keyboard::BACK);
        runtime.application().dispatchEvent(key);
        return key.isDefaultPrevented();
    }

    // Runs frames until the dialog is open.
    void open() { stepFrames(8); }

    PopMenu1* general = nullptr;
    PopMenu2* second = nullptr;
    std::vector<popForm::PopMenuEvent> answers;
    Recorder notices;
};
