#pragma once

#include "FormFixture.h"
#include "popForm/PopButton.h"
#include "popForm/PopMenuContenDisplay.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"

#include <memory>
#include <optional>
#include <vector>

// A bare dialog body laid out on the stage: a 600-wide column and a window
// of 600 (x 0 is the column's centre, the display's top at stage y 100), a
// 60-high main text, and buttons whose looks are plain boxes centred on
// their origins: frame 1 200 x 50, frame 2 250 x 60, frame 3 600 x 40 with
// a picture element, frame 4 100 x 50; with a sound clip.
class DialogTest : public FormTest
{
protected:
    static constexpr double W = 600;
    static constexpr double top = 100;

    DialogTest()
    {
        library.add(R"(<screens>
  <symbol name="TestArea"><rect name="r" x="-300" width="600" height="600" fill="#000000"/></symbol>
  <symbol name="TestBack" frames="4">
    <rect name="a" frames="1" x="-100" y="-25" width="200" height="50" fill="#cccccc"/>
    <rect name="b" frames="2" x="-125" y="-30" width="250" height="60" fill="#cccccc"/>
    <rect name="c" frames="3" x="-300" y="-20" width="600" height="40" fill="#cccccc"/>
    <rect name="d" frames="4" x="-50" y="-25" width="100" height="50" fill="#cccccc"/>
  </symbol>
  <symbol name="TestButtonText">
    <text name="txt_txt" width="90" height="40" font="B Yekan" size="20" align="center"/>
  </symbol>
  <symbol name="TestSound" frames="2"/>
  <symbol name="TestButton" base="popForm.PopButton" frames="4">
    <instance name="sound_mc" symbol="TestSound"/>
    <instance name="back_mc" symbol="TestBack"/>
    <instance name="txt_txt" symbol="TestButtonText" x="-45" y="-20"/>
    <instance name="icon_mc" symbol="LightImage" frames="3" x="-290" y="-15" scaleX="0.1" scaleY="0.1"/>
  </symbol>
  <symbol name="TestDialog" base="popForm.PopMenuContenDisplay">
    <text name="main_txt" x="-300" width="600" height="60" font="B Yekan" size="24" align="center"
          multiline="true" wordWrap="true"/>
    <instance name="maxArea_mc" symbol="TestArea"/>
    <instance name="button_mc" symbol="TestButton" y="200"/>
  </symbol>
</screens>)",
                    "dialog-test.xml");
    }

    popForm::PopMenuContenDisplay& dialog()
    {
        if (dialog_ == nullptr) {
            dialog_ = &placed<popForm::PopMenuContenDisplay>(QStringLiteral("TestDialog"));
            dialog_->setX(384);
            dialog_->setY(top);
            // Answers of every layout, in order.
            dialog_->addEventListener(popForm::PopMenuEvent::POP_BUTTON_SELECTED, [this](platform::events::Event* e) {
                answers.push_back(static_cast<popForm::PopMenuEvent*>(e)->copy());
            });
        }
        return *dialog_;
    }

    // Lays a content out and gives it back.
    std::shared_ptr<popForm::PopMenuContent> show(std::shared_ptr<popForm::PopMenuContent> content)
    {
        dialog().setUp(content);
        return content;
    }
    std::shared_ptr<popForm::PopMenuContent> show(const QString& text, std::vector<popForm::PopButtonEntry> buttons,
                                                  std::shared_ptr<popForm::PopMenuFields> fields = nullptr,
                                                  const std::vector<unsigned>& frames = {})
    {
        return show(std::make_shared<popForm::PopMenuContent>(text, std::move(fields), std::move(buttons), nullptr,
                                                              frames));
    }

    popForm::PopButton* button(std::size_t slot) const { return dialog_->buttonSlots().at(slot).get(); }
    // A button's top and bottom in the display's coordinates.
    double topOf(std::size_t slot) const { return button(slot)->y() - button(slot)->height() / 2; }
    double bottomOf(std::size_t slot) const { return button(slot)->y() + button(slot)->height() / 2; }

    static std::shared_ptr<popForm::PopButtonData> singleLine(const QString& title, unsigned frame = 1)
    {
        return std::make_shared<popForm::PopButtonData>(title, frame, QVariant(), true, true);
    }

    std::vector<popForm::PopMenuEvent> answers;

private:
    popForm::PopMenuContenDisplay* dialog_ = nullptr;
};
