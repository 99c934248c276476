/*
 * Feeds byte strings to XmlElement::parse and checks both outcomes: a tree that is read by element
 * name, attribute and text, or no value, with the reason handed back through the pointer
 * arguments. A refusal by rule, for a DTD or for nesting that is too deep, also sets the refused
 * flag, which plain broken markup leaves false. The last test checks that parts of a tree stay
 * usable after the root is gone.
 */
#include "platform/data/XmlElement.h"

#include "support/StandIn.h"

#include <gtest/gtest.h>

using platform::data::XmlElement;

TEST(XmlElement, ReadsTheDocumentAsTheDataFilesNeedIt)
{
    // Opens with a UTF-8 byte order mark and pads its text with spaces and line breaks, so the
    // checks below also cover skipping the one and trimming the other.
    const QByteArray document = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<data>\n"
                                "  <!-- a comment -->\n"
                                "  <page id=\"home\" title=\"\">  <name>\n  خانه  \n</name> </page>\n"
                                "  <page id=\"about\"><content>one <b>two</b> three</content></page>\n"
                                "  <setting>  value  </setting>\n"
                                "</data>";
    QString error;
    const auto root = XmlElement::parse(document, &error);
    ASSERT_TRUE(root.has_value()) << error.toStdString();
    EXPECT_EQ(root->name(), QStringLiteral("data"));
    const auto pages = root->children(QStringLiteral("page"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].attribute(QStringLiteral("id")), QStringLiteral("home"));
    // An attribute that is present but empty holds an empty string; one that is absent gives no
    // value at all.
    EXPECT_EQ(pages[0].attribute(QStringLiteral("title")), QString());
    EXPECT_FALSE(pages[0].attribute(QStringLiteral("missing")).has_value());
    EXPECT_EQ(pages[0].first(QStringLiteral("name"))->text(), QStringLiteral("خانه"));
    EXPECT_EQ(root->first(QStringLiteral("setting"))->content(), QStringLiteral("value"));
    EXPECT_FALSE(root->first(QStringLiteral("nothing")).has_value());

    const XmlElement content = *pages[1].first(QStringLiteral("content"));
    EXPECT_TRUE(content.hasChildren());
    // With child elements inside, content() gives markup, the element's own tags included, and the
    // spaces beside the inner element are gone. The setting above has no children and gives bare
    // text.
    EXPECT_EQ(content.content(), QStringLiteral("<content>one<b>two</b>three</content>"));
}

TEST(XmlElement, BrokenMarkupIsRefusedWithAReason)
{
    for (const QByteArray& broken : {QByteArray("<a><b></a>"), QByteArray(""), QByteArray("just text"),
                                     QByteArray("<a>&undeclared;</a>")}) {
        QString error;
        EXPECT_FALSE(XmlElement::parse(broken, &error).has_value()) << broken.constData();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(XmlElement, DocumentWithADtdIsRefusedAndNothingIsFetched)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    const QByteArray entityUrl = server.url(QStringLiteral("/evil.dtd")).toEncoded();
    const QList<QByteArray> documents = {
        "<?xml version=\"1.0\"?><!DOCTYPE version [<!ENTITY x SYSTEM \"" + entityUrl
            + "\">]><version><id>&x;</id></version>",
        "<?xml version=\"1.0\"?><!DOCTYPE version SYSTEM \"" + entityUrl + "\"><version><id>1</id></version>",
        "<!DOCTYPE a [<!ENTITY big \"aaaaaaaaaa\">]><a>&big;&big;</a>",
    };
    // The third document names nothing external, only an entity with its text in place, and is
    // refused all the same.
    for (const QByteArray& document : documents) {
        QString error;
        bool refused = false;
        EXPECT_FALSE(XmlElement::parse(document, &error, nullptr, &refused).has_value()) << document.constData();
        EXPECT_TRUE(error.contains(QStringLiteral("DTD"))) << error.toStdString();
        EXPECT_TRUE(refused);
    }
    // The first two documents point at this server, so a parser that loaded either would have left
    // a request here.
    EXPECT_TRUE(server.requests().isEmpty());
}

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("x") + QByteArray("</a>").repeated(depth);
}

TEST(XmlElement, NestingBeyondTheLimitIsRefusedWithoutHarm)
{
    // A million levels (7 MB) once crashed the process while the tree was freed.
    for (const int depth : {XmlElement::maxDepth + 1, 1000000}) {
        QString error;
        int line = 0;
        bool refused = false;
        EXPECT_FALSE(XmlElement::parse(nested(depth), &error, &line, &refused).has_value()) << depth;
        EXPECT_TRUE(error.contains(QStringLiteral("nested"))) << error.toStdString();
        EXPECT_EQ(line, 1);
        EXPECT_TRUE(refused);
    }
    // Starts as true, so the check below proves that parse also writes the flag when the answer is
    // false.
    bool refused = true;
    EXPECT_FALSE(XmlElement::parse(QByteArray("<a><b></a>"), nullptr, nullptr, &refused).has_value());
    EXPECT_FALSE(refused) << "broken markup is not a refusal";
}

TEST(XmlElement, TheDeepestAcceptedTreeOutlivesItsCopiesEitherWay)
{
    std::optional<XmlElement> root = XmlElement::parse(nested(XmlElement::maxDepth));
    ASSERT_TRUE(root.has_value());
    const XmlElement copy = *root;
    QList<XmlElement> level = root->children();
    root.reset();
    int depth = 1;
    // The count starts at 1 for the root, and each round goes down to the children of the first
    // element, so a chain of maxDepth elements ends at maxDepth.
    for (; !level.isEmpty(); level = level.first().children())
        ++depth;
    EXPECT_EQ(depth, XmlElement::maxDepth);
    EXPECT_EQ(copy.markup(), QString::fromLatin1(nested(XmlElement::maxDepth)));
}
