/*
 * Checks the page made for an online video and the rules around it: the template's fixed parts,
 * the escaping of the address, which addresses are accepted, and how a stage rectangle is placed
 * in a window. All of it is plain text and arithmetic, so no web view is needed.
 */
#include "videoShow/StageVideoPage.h"

#include <gtest/gtest.h>

using videoShow::StageVideoPage;

namespace {

TEST(StageVideoPageTest, TheTemplateHoldsTheVideoElementAndTheMarker)
{
    const QString& html = StageVideoPage::pageTemplate();
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n<html>"));
    for (const char* piece :
         {"content=\"width=device-width, user-scalable=no, target-densitydpi=device-dpi\"", "class=\"showVideo\"",
          "id=\"showVideo1\"", "controls", "src=\"STAGE_VIDEO_URL\"", "type=\"video/mp4\"",
          "Your browser does not support the video tag.", "margin: 0", "overflow: hidden", ".showVideo { width: 100%; }",
          "background-color: #000000", "window.innerHeight + \"px\""})
        EXPECT_TRUE(html.contains(piece)) << piece;
}

TEST(StageVideoPageTest, TheAddressGoesInEscaped)
{
    // The quote and bracket in this address would close the src attribute and start a script if
    // they went in as they are. isPlayableOnline refuses such characters, so the escaping is
    // tested here on its own.
    const QString html = StageVideoPage::page("https://media.example.org/a.mp4?x=1&y=\"><script>alert('x')</script>");
    EXPECT_FALSE(html.contains(StageVideoPage::STAGE_VIDEO_URL));
    EXPECT_TRUE(html.contains(
        "src=\"https://media.example.org/a.mp4?x=1&amp;y=&quot;&gt;&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;\""));
    EXPECT_EQ(html.count("<script>"), 1) << "only the page's own script";
}

TEST(StageVideoPageTest, OnlyAbsoluteWebAddressesGoIntoAPage)
{
    // The scheme may be in capitals, but a host is required, and "http" somewhere in a path does
    // not count.
    const struct {
        const char* address;
        bool playable;
    } cases[] = {
        {"https://media.example.org/a.mp4", true}, {"HTTP://media.example.org/a.mp4", true},
        {"http:///a.mp4", false},                  {"http://", false},
        {"javascript:alert(1)", false},            {"file:///etc/passwd", false},
        {"/videos/http.mp4", false},               {"ftp://media.example.org/a.mp4", false},
        {"https://media.example.org/a.mp4?x=\"><script>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StageVideoPage::isPlayableOnline(c.address), c.playable) << c.address;
}

TEST(StageVideoPageTest, TheDesktopMapsTheStageIntoItsWindowCentred)
{
    const struct {
        QRectF stage;
        QSizeF window;
        QRect expected;
    } cases[] = {
        // The window twice as high as needed: bars above and below.
        {{100, 200, 300, 150}, {768, 2048}, {100, 712, 300, 150}},
        // Half the size: everything halved, no bars.
        {{100, 200, 300, 150}, {384, 512}, {50, 100, 150, 75}},
        // Wider: bars on the sides.
        {{0, 0, 768, 1024}, {1536, 1024}, {384, 0, 768, 1024}},
    };
    // The smaller window-to-stage ratio scales both axes, and the space left over is halved. In
    // the first case the scale is 1 and (2048 - 1024) / 2 = 512, so y becomes 200 + 512 = 712.
    for (const auto& c : cases)
        EXPECT_EQ(StageVideoPage::toWindow(c.stage, {768, 1024}, c.window), c.expected);
}

} // namespace
