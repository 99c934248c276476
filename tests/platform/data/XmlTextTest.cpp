/*
 * Runs withoutRootAttributes over a table of texts and compares each result with the expected one.
 */
#include "platform/data/XmlText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using platform::data::withoutRootAttributes;

TEST(XmlTextTest, CutsOnlyTheAttributesOfTheRootsStartTag)
{
    // Inner elements keep their attributes, and what stands before the root stays. A text without
    // a tag, or with a start tag that never ends, comes back unchanged.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {R"(<a xmlns="urn:x" v="1"><b c="2"/></a>)", R"(<a><b c="2"/></a>)"},
        {"<?xml version=\"1.0\"?>\n<!-- c d --><a\n  xmlns=\"urn:x\">t</a>", "<?xml version=\"1.0\"?>\n<!-- c d --><a>t</a>"},
        {"<a><b c=\"2\"/></a>", "<a><b c=\"2\"/></a>"},
        {"no tags at all", "no tags at all"},
        {"<a x=\"1\"", "<a x=\"1\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutRootAttributes(c.text), c.expected) << c.text.toStdString();
}
