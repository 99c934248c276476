/*
 * Checks how a language switch reaches what is on the stage: fonts, alignment and weight of text
 * fields, and the frames of named clips. The tests build small trees with field() and clip(), add
 * them to the fixture's stage, switch the language and read the formats back with formatOf(). Most
 * of the work hangs on the stage given to setUp, since a Language without one leaves fields as
 * they are. The last test takes the TextManager by itself, the record of the format each field had
 * when it was first seen.
 */
#include "ContentsTestSupport.h"

#include "UnicodeStatic.h"
#include "contents/multiLanguage/Language.h"
#include "contents/multiLanguage/TextManager.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"

#include <stdexcept>

namespace contents::test {

namespace {

using multiLanguage::Language;
using platform::display::Clip;
using platform::display::Container;
using platform::display::make;
using platform::display::Ref;
using platform::display::Shape;
using platform::display::TextField;
using platform::events::Event;
using platform::text::Align;
using platform::text::TextFormat;

// A stage of the test's own, with the shipped language file unless a test
// writes one.
class LanguageDisplayTest : public DataFilesTest
{
protected:
    // Switching to English sets this static flag, so it is put back here or it would carry over
    // into tests that expect Persian text to be converted.
    ~LanguageDisplayTest() override { UnicodeStatic::deactiveConvertor = false; }

    platform::display::Stage& stage() { return runtime.stage(); }

    // Makes a field that is not on any stage yet. Font, weight and alignment go into the default
    // format, which is also what formatOf() reads, so a test compares like with like.
    static Ref<TextField> field(const QString& name, const QString& font, bool bold, Align align,
                                const QString& text = QStringLiteral("سلام"))
    {
        auto made = make<TextField>();
        made->setName(name);
        TextFormat format;
        format.character.font = font;
        format.character.bold = bold;
        format.paragraph.align = align;
        made->engine().setDefaultFormat(format);
        made->setText(text);
        return made;
    }
    static Ref<Clip> clip(const QString& name, int frames = 1)
    {
        auto made = make<Clip>();
        made->setName(name);
        made->setTotalFrames(frames);
        return made;
    }
    static TextFormat formatOf(const TextField& field) { return field.engine().defaultFormat(); }

    // A runtime for each test brings a fresh stage, so no children or listeners are left from the
    // test before. The manual clock moves only when told to.
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
};

// The four fields cover the cases of the font change: a Persian bold font, a Persian regular one,
// a font the language leaves alone, and a field without text.
TEST_F(LanguageDisplayTest, SwitchingToEnglishAndBackRestoresTheFirstSeenFormat)
{
    Contents::setUp({}, true, true, false, &stage());
    ASSERT_EQ(Contents::lang().id(), "fa");
    const Ref<Clip> row = clip("row");
    const Ref<TextField> title = field("title", "B Yekan Bold", false, Align::Right);
    const Ref<TextField> plain = field("plain", "B Yekan", false, Align::Left);
    const Ref<TextField> other = field("other", "Noto Sans", false, Align::Right);
    const Ref<TextField> empty = field("empty", "B Yekan", false, Align::Center, "");
    for (const auto& part : {title, plain, other, empty})
        row->addChild(part);
    // The row joins the stage while Persian is current, so the formats first seen are the drawn
    // ones and the way back from English can restore them.
    stage().addChild(row);
    const TextFormat titleInPersian = formatOf(*title);
    const TextFormat otherAsDrawn = formatOf(*other);

    Contents::changeLanguage("en");
    EXPECT_EQ(formatOf(*title).character.font, "Calibri");
    // The field was made with bold off, as the weight lay in the font name "B Yekan Bold". Calibri
    // has one name for both weights, so the flag has to be turned on; the plain field below stays
    // regular.
    EXPECT_TRUE(formatOf(*title).character.bold);
    EXPECT_EQ(formatOf(*title).paragraph.align, Align::Left);
    EXPECT_EQ(title->engine().format(0, title->engine().length()).font, "Calibri"); // the text too
    EXPECT_TRUE(title->embedded());
    EXPECT_EQ(formatOf(*plain).character.font, "Calibri");
    EXPECT_FALSE(formatOf(*plain).character.bold);
    EXPECT_EQ(formatOf(*plain).paragraph.align, Align::Left);
    // A font outside the conversion protects the whole format: even the right alignment stays,
    // though the title's turned to the left.
    EXPECT_EQ(formatOf(*other), otherAsDrawn);
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(formatOf(*empty).character.font, "Calibri");
    EXPECT_TRUE(UnicodeStatic::deactiveConvertor);

    Contents::changeLanguage("fa");
    // The whole format is compared, so the bold flag and the left alignment gained in English must
    // be gone again, not just the font name.
    EXPECT_EQ(formatOf(*title), titleInPersian);
    EXPECT_EQ(title->engine().format(0, title->engine().length()).font, "B Yekan Bold");
    EXPECT_EQ(formatOf(*plain).character.font, "B Yekan");
    EXPECT_EQ(empty->text(), "");
    EXPECT_FALSE(UnicodeStatic::deactiveConvertor);
}

TEST_F(LanguageDisplayTest, AScreenThatWasNeverSwitchedStaysExactlyAsItWas)
{
    Contents::setUp({}, true, true, false, &stage());
    const Ref<Clip> row = clip("row", 5);
    // Frame 2 and playing differ from a new clip's state, so a stray jump or stop would show in
    // the checks at the end.
    row->gotoAndPlay(2);
    const Ref<TextField> rich = field("rich", "B Yekan", false, Align::Right);
    rich->setHtmlText("<b>پست</b> امروز");
    row->addChild(rich);
    row->addChild(make<Shape>());
    const QString html = rich->htmlText();
    const TextFormat drawn = formatOf(*rich);

    stage().addChild(row);
    // The row was already met when it joined the stage. Visiting it again, and then choosing the
    // language that is already current, must not rewrite the HTML text or touch the clip.
    Contents::lang().manageAll(stage());
    Contents::changeLanguage("fa");
    EXPECT_EQ(rich->htmlText(), html);
    EXPECT_EQ(formatOf(*rich), drawn);
    EXPECT_EQ(row->currentFrame(), 2);
    EXPECT_TRUE(row->isPlaying());
}

TEST_F(LanguageDisplayTest, NamedClipsStopAtTheirLanguagesFrameWhereverTheyStand)
{
    // The path is set before setUp, which reads the file. flag_mc has a frame for each of two
    // languages, while empty_mc is listed without any.
    Contents::langFile = write("language.xml", R"(<lang><currentlang>fa</currentlang>
      <language_info><en rtl="0" arabic="0"/><fa rtl="1" arabic="1"/></language_info>
      <movieclips><flag_mc><fa>2</fa><en>4</en></flag_mc><empty_mc></empty_mc></movieclips>
      <texts/></lang>)");
    Contents::setUp({}, true, true, false, &stage());
    const Ref<Clip> page = clip("page");
    auto box = make<Container>();
    const Ref<Clip> flag = clip("flag_mc", 5);
    const Ref<Clip> bare = clip("empty_mc", 5);
    flag->play();
    bare->gotoAndPlay(3);
    box->addChild(flag);
    box->addChild(bare);
    page->addChild(box);

    // Joining the stage is enough to apply the frame: the flag was playing from its start and now
    // stands at 2, although it sits two levels down inside a plain container.
    stage().addChild(page);
    EXPECT_EQ(flag->currentFrame(), 2);
    EXPECT_FALSE(flag->isPlaying());
    Contents::changeLanguage("en");
    EXPECT_EQ(flag->currentFrame(), 4);
    EXPECT_EQ(bare->currentFrame(), 3); // an entry without frames moves nothing
    EXPECT_TRUE(bare->isPlaying());
    Contents::changeLanguage("de"); // no frame for the language: the clip stays
    EXPECT_EQ(flag->currentFrame(), 4);
}

TEST_F(LanguageDisplayTest, ManageAllNotifiesEachContainerAndFieldOnceDepthFirstPastErrors)
{
    // A Language used directly, without Contents, so that the walk over the stage can be started
    // by hand and its events counted.
    Language language;
    language.setUp(Contents::langFile, &stage());
    const Ref<Clip> a = clip("a");
    const Ref<Clip> a1 = clip("a1");
    a1->addChild(field("a1t", "B Yekan", false, Align::Right));
    a->addChild(a1);
    a->addChild(make<Shape>());
    a->addChild(field("at", "B Yekan", false, Align::Right));
    auto b = make<Container>();
    b->setName("b");
    b->addChild(clip("b1"));
    stage().addChild(a);
    stage().addChild(b);

    QStringList notified;
    // Added after the tree is complete, so the events sent while building it are not counted.
    // Listening on the stage works because the events bubble up to it from each part.
    stage().addEventListener(Event::ADDED, [&](Event* event) {
        const QString name = qobject_cast<platform::display::DisplayObject*>(event->target())->name();
        notified << name;
        // The failure comes in the middle of the walk, with b and b1 still to come, so their
        // presence in the list shows that the walk went on after the error.
        if (name == "at")
            throw std::runtime_error("a listener failed");
    });
    LogCapture log;
    language.manageAll(stage());
    // Parents come before their children and a branch is finished before the next begins. The
    // Shape inside a gets no event, as it is neither container nor field.
    EXPECT_EQ(notified, (QStringList{"a", "a1", "a1t", "at", "b", "b1"}));
    EXPECT_TRUE(logged(log, "manageAll Error a listener failed"));
}

TEST_F(LanguageDisplayTest, ItemsAreConvertedAtOnceAndNothingWithoutAStage)
{
    Language converting;
    converting.setUp(Contents::langFile, &stage());
    converting.changeLanguage("en");
    const Ref<TextField> loose = field("loose", "B Yekan Bold", false, Align::Right);
    // The field has no parent and was never on the stage; a direct call converts it in the
    // language current at that moment.
    converting.MangeItem(*loose);
    EXPECT_EQ(formatOf(*loose).character.font, "Calibri");
    int resized = 0;
    const Ref<TextField> fresh = field("fresh", "B Yekan", false, Align::Right);
    fresh->addEventListener(Language::EVENT_TEXT_RESIZED, [&] { ++resized; });
    converting.MangeItem(*fresh);
    EXPECT_EQ(resized, 1);

    LogCapture log;
    // Without a stage both setUp and changeLanguage only log that conversion is off, and a later
    // direct call keeps the Persian font too. The log capture stands first so that it catches the
    // line from setUp.
    Language dormant;
    dormant.setUp(Contents::langFile);
    EXPECT_TRUE(logged(log, "**languagesAuto Convert is disabled"));
    dormant.changeLanguage("en");
    EXPECT_TRUE(logged(log, "**Auto language switch is disabled"));
    const Ref<TextField> untouched = field("untouched", "B Yekan Bold", false, Align::Right);
    dormant.MangeItem(*untouched);
    EXPECT_EQ(formatOf(*untouched).character.font, "B Yekan Bold");
}

TEST_F(LanguageDisplayTest, TheTextManagerForgetsAFieldThatLeavesTheStage)
{
    multiLanguage::TextManager manager;
    const Ref<TextField> shown = field("shown", "B Yekan", true, Align::Right);
    stage().addChild(shown);
    // The assignment takes a copy of the recorded format. Changing the copy must not reach the
    // record, which the next addThis() call reads again.
    TextFormat copy = manager.addThis(*shown).format();
    copy.character.font = "changed";
    EXPECT_EQ(manager.addThis(*shown).format().character.font, "B Yekan");

    TextFormat later = formatOf(*shown);
    later.character.font = "Calibri";
    shown->engine().setDefaultFormat(later);
    EXPECT_EQ(manager.addThis(*shown).format().character.font, "B Yekan"); // recorded once

    LogCapture log;
    // Leaving the stage drops the record, while the Ref keeps the field itself alive. Added again,
    // it counts as new and is recorded with the font it has by now, Calibri instead of B Yekan.
    stage().removeChild(shown.get());
    EXPECT_TRUE(log.contains("Some fonts removed form stage now"));
    EXPECT_EQ(manager.size(), 0);
    EXPECT_EQ(manager.addThis(*shown).format().character.font, "Calibri");
}

} // namespace

} // namespace contents::test
