#include "post/ui/pages/Rate.h"

#include "platform/display/Clip.h"
#include "platform/events/MouseEvent.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using platform::display::Clip;

constexpr const char* stars = R"(<screens>
  <symbol name="RateStar" frames="2"><rect width="50" height="50" fill="#00"/></symbol>
  <symbol name="Rate" class="post.ui.pages.Rate">
    <instance name="s_1" symbol="RateStar"/><instance name="s_2" symbol="RateStar" x="60"/>
    <instance name="s_3" symbol="RateStar" x="120"/><instance name="s_4" symbol="RateStar" x="180"/>
    <instance name="s_5" symbol="RateStar" x="240"/>
  </symbol>
</screens>)";

class RateTest : public ManualRuntimeTest {
protected:
    RateTest()
    {
        library.add(stars, "rate.xml");
        previous = platform::screens::Library::setActive(&library);
        rate = platform::display::make<Rate>();
        stage().addChild(rate);
    }
    ~RateTest() override
    {
        stage().removeChild(rate.get());
        rate.reset();
        platform::screens::Library::setActive(previous);
    }

    // The stars' frames from s_1 to s_5, as digits: "22211".
    std::string frames() const
    {
        std::string shown;
        for (int n = 1; n <= Rate::starCount; ++n)
            shown += char('0' + star(n).currentFrame());
        return shown;
    }
    Clip& star(int n) const { return *qobject_cast<Clip*>(rate->getChildByName(QStringLiteral("s_%1").arg(n))); }
    void tapStar(int n)
    {
        platform::events::MouseEvent click(platform::events::MouseEvent::CLICK, {}, {}, false);
        star(n).dispatchEvent(click);
        stepFrames(1);
    }

    platform::screens::Library library;
    platform::screens::Library* previous = nullptr;
    platform::display::Ref<Rate> rate;
};

TEST_F(RateTest, TheScoreFillsThatManyStarsFromTheFirst)
{
    EXPECT_EQ(frames(), "11111") << "a new widget shows no star";
    const std::pair<int, std::string> cases[] = {{3, "22211"}, {5, "22222"}, {1, "21111"},
                                                 {0, "11111"}, {7, "11111"}, {-1, "11111"}};
    for (const auto& [score, expected] : cases) {
        rate->setup(score);
        EXPECT_EQ(frames(), expected) << score;
        EXPECT_EQ(rate->scor, score);
    }
}

TEST_F(RateTest, TheKeptCallbackHearsEverySetupAndEveryTap)
{
    tapStar(2);
    EXPECT_EQ(frames(), "22111") << "before any callback a tap moves the stars only";
    EXPECT_EQ(rate->scor, 2);

    std::vector<int> heard;
    rate->setup(0, [&] { heard.push_back(rate->scor); });
    EXPECT_EQ(heard, std::vector<int>{0}) << "the owner hears its own setup at once";

    rate->setup(4);
    tapStar(4);
    tapStar(2);
    EXPECT_EQ(heard, (std::vector<int>{0, 4, 4, 2})) << "a setup without a callback keeps the first";
    EXPECT_EQ(frames(), "22111");

    std::vector<int> second;
    rate->setup(1, [&] { second.push_back(rate->scor); });
    tapStar(5);
    EXPECT_EQ(second, (std::vector<int>{1, 5})) << "a given callback replaces the kept one";
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(RateTest, TheShippedStarsCountFromTheRightAsThePageReads)
{
    platform::screens::Library shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"));
    platform::screens::Library::setActive(&shipped);
    const auto made = shipped.create(QStringLiteral("Rate"));
    const auto xOf = [&](int n) { return made->getChildByName(QStringLiteral("s_%1").arg(n))->x(); };
    for (int n = 1; n < Rate::starCount; ++n)
        EXPECT_GT(xOf(n), xOf(n + 1)) << "s_" << n << " stands right of s_" << n + 1;
    platform::screens::Library::setActive(&library);
}

} // namespace
} // namespace post::ui::pages
