#include "TextPutter.h"
#include "UnicodeStaticFixture.h"
#include "support/ManualRuntime.h"

#include "platform/display/TextField.h"
#include "platform/screens/Library.h"

using platform::display::Clip;
using platform::display::Ref;
using platform::display::TextField;
using platform::screens::Library;

namespace {

// Persian as written, one line, many lines at a field's width, and HTML;
// beside them text that is shaped already and Latin text.
const QByteArray screens = R"(<screens><symbol name="Texts">
  <text name="line_txt" x="30" y="40" width="400" height="60" font="B Yekan" size="28" align="right">بستهٔ شما در راه است</text>
  <text name="area_txt" width="260" height="300" font="B Yekan" size="22" align="right" multiline="true"
        wordWrap="true">پست بسته شما امروز به دفتر پست مرکزی رسید و فردا به دست شما می‌رسد</text>
  <text name="rich_txt" width="260" height="300" font="B Yekan" size="22" align="right" multiline="true"
        wordWrap="true" html="&lt;b&gt;پیگیری&lt;/b&gt; مرسوله‌های پستی با کد رهگیری"/>
  <text name="shaped_txt" font="B Yekan">&#xFE96;&#xFEB4;&#xFB58;</text>
  <text name="latin_txt" font="Calibri">Tracking code</text>
</symbol></screens>)";

class ScreenTextsTest : public UnicodeStaticFixture<ManualRuntimeTest>
{
protected:
    void SetUp() override
    {
        UnicodeStaticFixture::SetUp();
        ASSERT_TRUE(library.add(screens, QStringLiteral("texts.xml")));
        fromFile = library.create(QStringLiteral("Texts"));
        atRunTime = library.create(QStringLiteral("Texts"));
    }

    static TextField& field(const Ref<Clip>& clip, const char* name)
    {
        return *qobject_cast<TextField*>(clip->getChildByName(QString::fromLatin1(name)));
    }
    // The text of the file's field, put into the same field of another copy
    // as the pages put text at run time.
    QString written(const char* name) { return field(fromFile, name).engine().text(); }

    Library library;
    Ref<Clip> fromFile;
    Ref<Clip> atRunTime;
};

} // namespace

// The files hold Persian as written; each field draws what the same text put
// in at run time draws: the same glyphs in the same lines at the same width.
TEST_F(ScreenTextsTest, LogicalPersianDrawsAsTheTextPutterPutsIt)
{
    TextField& line = field(atRunTime, "line_txt");
    TextPutter::OnButton(line, QStringLiteral("بستهٔ شما در راه است"), true, false, true);
    EXPECT_EQ(field(fromFile, "line_txt").engine().html(), line.engine().html());
    EXPECT_NE(written("line_txt"), QStringLiteral("بستهٔ شما در راه است")) << "shaped, not as written";

    TextField& area = field(atRunTime, "area_txt");
    TextPutter::onStaticArea(area, QStringLiteral("پست بسته شما امروز به دفتر پست مرکزی رسید و فردا به دست شما می‌رسد"),
                             true, false, true, 0, false);
    EXPECT_GT(area.numLines(), 1);
    EXPECT_EQ(field(fromFile, "area_txt").numLines(), area.numLines());
    EXPECT_EQ(field(fromFile, "area_txt").engine().html(), area.engine().html());

    TextField& rich = field(atRunTime, "rich_txt");
    TextPutter::onStaticArea(rich, QStringLiteral("<b>پیگیری</b> مرسوله‌های پستی با کد رهگیری"), true, false, true, 0,
                             false);
    EXPECT_EQ(field(fromFile, "rich_txt").engine().html(), rich.engine().html());
    EXPECT_TRUE(field(fromFile, "rich_txt").engine().format(0, 1).bold);
}

TEST_F(ScreenTextsTest, ShapedAndLatinTextLoadAsWritten)
{
    EXPECT_EQ(written("shaped_txt"), QString::fromUtf16(u"\uFE96\uFEB4\uFB58"));
    EXPECT_EQ(written("latin_txt"), QStringLiteral("Tracking code"));
}
