/*
 * Checks how a Language reads its XML file, picks the language to open with and hands out texts.
 * setUp reads the file and takes the stored language if there is one, otherwise the file's current
 * language; changeLanguage then swaps the texts and stores the choice. The file written for each
 * test is small and holds the odd entries on purpose, and no stage is involved.
 */
#include "ContentsTestSupport.h"

#include "contents/multiLanguage/Language.h"
#include "tamriskEvents/LanguageEvent.h"

namespace contents::test {

namespace {

using multiLanguage::Language;

// Each text entry is a case of its own: one without English, one with both languages, one with a
// double space, an empty one and one with markup inside. The language xx has an empty flag and one
// that reads "false".
const QByteArray languageFile = R"(<lang>
  <currentlang>fa</currentlang>
  <language_info><en rtl="0" arabic="0"/><fa rtl="1" arabic="1"/><xx rtl="" arabic="false"/></language_info>
  <texts>
    <back><fa>بازگشت</fa></back>
    <gallery_l><fa>گالری</fa><en>Gallery</en></gallery_l>
    <spaced><fa>موردی  یافت نشد</fa></spaced>
    <empty><fa></fa></empty>
    <rich><fa><b>x</b></fa></rich>
  </texts>
</lang>)";

class LanguageTest : public DataFilesTest
{
protected:
    QString file = write("language.xml", languageFile);
};

TEST_F(LanguageTest, FirstRunOpensTheFilesLanguageAndALaterRunTheLastOneSet)
{
    {
        Language first;
        first.setUp(file);
        EXPECT_EQ(first.id(), "fa");
        // The store is filled by setUp already, before anyone has called changeLanguage.
        EXPECT_EQ(platform::storage::NamedStore::shared(Language::STORE_NAME).value("lang").toText(), "fa");
        first.changeLanguage("en");
    }
    // A new process reads the store from its file.
    platform::storage::NamedStore::setDefaultFolder(platform::storage::NamedStore::defaultFolder());
    Language restarted;
    restarted.setUp(file);
    // The stored choice wins over the file, which still names fa.
    EXPECT_EQ(restarted.id(), "en");
    EXPECT_EQ(restarted.t().value("gallery_l"), "Gallery");
    // The entry exists but has no English text, so it reads as empty and does not fall back to
    // Persian.
    EXPECT_EQ(restarted.t().value("back"), "");
}

TEST_F(LanguageTest, TextsOfTheCurrentLanguage)
{
    Language language;
    language.setUp(file);
    EXPECT_EQ(language.t().value("back"), "بازگشت");
    EXPECT_EQ(language.t().value("spaced"), "موردی  یافت نشد");
    EXPECT_EQ(language.t().value("empty"), QString(""));
    // An entry with child elements comes back as markup, its own language tag included.
    EXPECT_EQ(language.t().value("rich"), "<fa><b>x</b></fa>");
    // value() tells an unlisted key (no value) from an empty text (a value of ""), while text()
    // gives "" for both.
    EXPECT_EQ(language.t().value("unlisted"), std::nullopt);
    EXPECT_EQ(language.t().text("unlisted"), "");
    EXPECT_TRUE(language.isArabic());
    EXPECT_TRUE(language.rtl());
}

TEST_F(LanguageTest, FlagsAndUndescribedLanguages)
{
    Language language;
    language.setUp(file);
    language.changeLanguage("xx");
    EXPECT_TRUE(language.isArabic()); // "false" is a text, so yes
    EXPECT_FALSE(language.rtl());
    EXPECT_TRUE(language.hasThisLangID("fa"));
    EXPECT_FALSE(language.hasThisLangID("de"));
    language.changeLanguage("de");
    EXPECT_EQ(language.id(), "de");
    EXPECT_EQ(language.t().value("back"), "");
    // A language the file doesn't describe is still accepted. All five keys stay listed, each with
    // an empty text.
    EXPECT_EQ(language.t().size(), 5);
    EXPECT_FALSE(language.isArabic());
}

TEST_F(LanguageTest, SendsItsEvents)
{
    Language language;
    int changes = 0;
    int ready = 0;
    language.addEventListener(tamriskEvents::LanguageEvent::LANGUAGE_CHANGED, [&] { ++changes; });
    language.langDispatcher.addEventListener(Language::IM_READY_EVENT, [&] { ++ready; });
    // The listeners are in place before this call because setUp sends events itself: one change
    // here and one for English make 2, but ready comes once.
    language.setUp(file);
    language.changeLanguage("en");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ready, 1);
}

TEST_F(LanguageTest, MissingFileIsThrown)
{
    Language language;
    try {
        language.setUp(missing());
        FAIL() << "no throw";
    } catch (const QString& text) {
        EXPECT_TRUE(text.startsWith("You have to add Data folder contains /")) << text.toStdString();
        EXPECT_TRUE(text.endsWith("none.xml in it")) << text.toStdString();
    }
}

TEST_F(LanguageTest, BrokenFileIsLoggedAndLeavesNoTexts)
{
    LogCapture log;
    Language language;
    // Unlike a missing file, a malformed one does not throw: the language stays usable, with an
    // empty id and no texts.
    language.setUp(write("broken.xml", "<lang><texts>"));
    EXPECT_TRUE(logged(log, "broken.xml is not well-formed XML"));
    EXPECT_EQ(language.t().size(), 0);
    EXPECT_EQ(language.id(), "");
}

} // namespace

} // namespace contents::test
