/*
 * Gives each test a small screen library, makes it the active one and puts it away again
 * afterwards. A test calls onStage() to create a symbol, field() to find a text field in it by
 * name, and view() to reach the scripted input behind an overlay. The active library and the
 * clipboard flag are shared by the whole process, so the destructor sets both back.
 */
#pragma once

#include "FarsiInputCorrection.h"
#include "Obj.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/screens/Library.h"

#include "support/ManualRuntime.h"
#include "support/ScriptedTextInput.h"

// Input fields of every kind on the manual clock, typed into through
// scripted native views.
class FarsiInputTest : public ManualRuntimeTest
{
protected:
    FarsiInputTest()
    {
        // The Form fields leave gaps between them (note_txt ends at y 460, code_txt starts at
        // 500), so a tap inside one cannot hit another. The hidden cover_mc spans y -40 to 460 and
        // would lie over name_txt if shown.
        library.add(R"(<screens>
  <symbol name="InputFixture">
    <text name="name_txt" width="600" height="60" font="B Yekan" size="28" type="input" align="right"/>
    <rect name="cover_mc" y="-40" width="700" height="500" fill="#FFFFFF" visible="false"/>
  </symbol>
  <symbol name="Form">
    <text name="a_txt" width="600" height="60" font="B Yekan Bold" size="28" type="input" align="right"/>
    <text name="b_txt" y="100" width="600" height="60" font="B Yekan" size="28" type="input" align="right"/>
    <text name="pass_txt" y="200" width="600" height="60" font="B Yekan" size="28" type="input"
          password="true" color="#204060"/>
    <text name="note_txt" y="300" width="600" height="160" font="B Yekan" size="24" type="input"
          multiline="true" wordWrap="true" align="right"/>
    <text name="code_txt" y="500" width="300" height="60" font="B Yekan" size="28" type="input"
          restrict="a-z" maxChars="6"/>
  </symbol>
</screens>)",
                    "input-test.xml");
        previous_ = platform::screens::Library::setActive(&library);
        FarsiInputCorrection::clearClipBoardsBeforInsert = false;
    }
    ~FarsiInputTest() override
    {
        stage().removeChildren();
        platform::screens::Library::setActive(previous_);
        FarsiInputCorrection::clearClipBoardsBeforInsert = false;
    }

    platform::display::Clip& onStage(const QString& symbol)
    {
        // The result refers to the clip and not to the vector's element, so it stays valid when a
        // later call makes the vector grow.
        clips.push_back(library.create(symbol));
        stage().addChild(clips.back());
        return *clips.back();
    }
    platform::display::TextField* field(const QString& name, const platform::display::Clip& in)
    {
        return Obj::get<platform::display::TextField>(name, &in);
    }
    // The scripted view of an overlay.
    static ScriptedTextInput& view(const FarsiInputCorrection& overlay)
    {
        // The cast is unchecked: it holds while overlays get scripted views, not after a test has
        // reset the factory.
        return *static_cast<ScriptedTextInput*>(overlay.nativeView());
    }

    // Members are destroyed in reverse order, so the clips are released before the library that
    // created them.
    ScriptedTextInputs views;
    platform::screens::Library library;
    std::vector<platform::display::Ref<platform::display::Clip>> clips;

private:
    platform::screens::Library* previous_ = nullptr;
};
