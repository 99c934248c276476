#include "post/ui/pages/QvrTree.h"

#include "LogCapture.h"
#include "platform/files/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace post::ui::pages {

namespace {

QStringList idsOf(const std::vector<QvrTree::Node>& nodes)
{
    QStringList ids;
    for (const QvrTree::Node& node : nodes)
        ids << node.id;
    return ids;
}

QStringList range(int from, int to)
{
    QStringList ids;
    for (int id = from; id <= to; ++id)
        ids << QString::number(id);
    return ids;
}

// Pick-list files of the test's own, under the application folder as the shipped ones are.
class QvrTreeTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& text)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QDir(platform::files::Folders::application()).relativeFilePath(file.fileName());
    }
    QTemporaryDir folder{platform::files::Folders::application() + QStringLiteral("/qvr-tree-XXXXXX")};
};

TEST_F(QvrTreeTest, TheShippedFilesHoldTheirGroupsAndLeavesInOrder)
{
    const QvrTree kinds(QvrTree::kindFile);
    ASSERT_EQ(idsOf(kinds.root().children), (QStringList{"10", "11"}));
    EXPECT_EQ(idsOf(kinds.root().children[0].children), range(73, 79));
    EXPECT_EQ(idsOf(kinds.root().children[1].children), range(80, 87));
    // What the comments hold is no entry: no group 99, 6 or 7, and 10 is the group.
    for (const char* commented : {"99", "6", "7", "601"})
        EXPECT_EQ(kinds.find(commented), nullptr) << commented;
    EXPECT_EQ(kinds.find("10"), &kinds.root().children[0]);

    const QvrTree regions(QvrTree::locationFile);
    QStringList regionIds{"126", "15", "19", "21", "22", "23", "26", "28", "121",
                          "35",  "37", "41", "43", "44", "53", "127", "58", "128", "129", "130"};
    regionIds << range(74, 92);
    EXPECT_EQ(idsOf(regions.root().children), regionIds);

    const QvrTree services(QvrTree::serviceFile);
    ASSERT_EQ(idsOf(services.root().children), (QStringList{"10", "11"}));
    EXPECT_EQ(idsOf(services.root().children[0].children), range(52, 60) + range(62, 65));
    EXPECT_EQ(idsOf(services.root().children[1].children), range(66, 72));

    // Every entry has its caption, ending in its id, and no id stands twice in a file.
    for (const QvrTree* tree : {&kinds, &regions, &services}) {
        QStringList seen;
        const std::function<void(const QvrTree::Node&)> walk = [&](const QvrTree::Node& node) {
            for (const QvrTree::Node& child : node.children) {
                EXPECT_TRUE(child.name.endsWith(" " + child.id)) << child.name.toStdString();
                EXPECT_FALSE(seen.contains(child.id)) << child.id.toStdString();
                seen << child.id;
                walk(child);
            }
        };
        walk(tree->root());
    }
}

TEST_F(QvrTreeTest, ALookupWalksDepthFirstANodeBeforeItsChildren)
{
    const QvrTree tree(write("twice.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<r>
  <r name="group" id="5"><r name="inner five" id="5"/><r name="first two" id="2"/></r>
  <r name="later two" id="2"/>
  <!-- <r name="commented" id="3"/> -->
  <r name="three" id="3"/>
  <x name="not an entry" id="9"/>
</r>)"));
    EXPECT_EQ(tree.nameOf(5), "group");
    EXPECT_EQ(tree.nameOf(2), "first two");
    EXPECT_EQ(tree.nameOf(3), "three");
    EXPECT_EQ(tree.nameOf(9), "");
    EXPECT_EQ(tree.nameOf(std::nan("")), "");
    EXPECT_EQ(tree.nameOf(2.5), "");
    EXPECT_EQ(tree.find(""), nullptr) << "the root is no entry";
}

TEST_F(QvrTreeTest, AMissingOrBrokenFileIsLoggedAndOffersNothing)
{
    const QString broken = write("broken.xml", "<r><r name=\"a\" id=\"1\"></r>");
    const QString withDtd = write("dtd.xml", R"(<?xml version="1.0"?>
<!DOCTYPE r [<!ENTITY a "x">]><r><r name="&a;" id="1"/></r>)");
    for (const QString& path : {QStringLiteral("Data/no-such-list.xml"), broken, withDtd}) {
        const LogCapture log;
        const QvrTree tree(path);
        EXPECT_TRUE(tree.root().children.empty()) << path.toStdString();
        EXPECT_EQ(tree.nameOf(1), "");
        EXPECT_FALSE(log.captured().filter(path).isEmpty()) << path.toStdString();
    }
}

} // namespace

} // namespace post::ui::pages
