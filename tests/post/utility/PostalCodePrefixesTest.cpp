#include "post/utility/PostalCodePrefixes.h"

#include "LogCapture.h"
#include "PostalPrefixBlocks.h"
#include "contents/TextFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace post::utility {

namespace {

using Row = PostalCodePrefixes::Row;

const PostalCodePrefixes& shipped()
{
    static const PostalCodePrefixes table = PostalCodePrefixes::load();
    return table;
}

// The rows cut into runs of one title, in table order.
std::vector<std::vector<Row>> blocksOf(const std::vector<Row>& rows)
{
    std::vector<std::vector<Row>> blocks;
    for (const Row& row : rows) {
        if (blocks.empty() || blocks.back().front().title != row.title)
            blocks.emplace_back();
        blocks.back().push_back(row);
    }
    return blocks;
}

TEST(PostalCodePrefixesTest, TheShippedTableKeepsTheOperatorsBlockSummary)
{
    const std::vector<Row>& rows = shipped().rows();
    ASSERT_EQ(rows.size(), 9084u);
    std::set<int> distinct;
    for (const Row& row : rows) {
        distinct.insert(row.id);
        EXPECT_TRUE(row.id >= 10000 && row.id <= 99999) << row.id;
        EXPECT_FALSE(row.title.contains(QChar(0x06CC)) || row.title.contains(QChar(0x06A9))) << row.id;
        EXPECT_EQ(row.title, row.title.trimmed());
    }
    EXPECT_EQ(distinct.size(), 9082u);
    EXPECT_EQ(rows.back().id, 33691);
    EXPECT_EQ(rows.back().title, QStringLiteral("البرز"));

    // One contiguous block per title, ascending inside, as the summary gives them.
    const auto blocks = blocksOf(rows);
    const auto& summary = postalprefixes::blocks();
    ASSERT_EQ(blocks.size(), summary.size());
    std::set<QString> titles;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::vector<Row>& block = blocks[b];
        titles.insert(block.front().title);
        EXPECT_EQ(block.front().title, summary[b].title) << b;
        EXPECT_EQ(int(block.size()), summary[b].rows) << b;
        EXPECT_EQ(block.front().id, summary[b].lowest) << b;
        EXPECT_EQ(block.back().id, summary[b].highest) << b;
        for (std::size_t i = 1; i < block.size(); ++i)
            EXPECT_LT(block[i - 1].id, block[i].id) << b;
    }
    EXPECT_EQ(titles.size(), 31u);
}

TEST(PostalCodePrefixesTest, TheGeneratorMakesTheShippedFileByteForByte)
{
    QFile file(contents::TextFile::applicationFile(PostalCodePrefixes::shippedFile).nativePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), postalprefixes::fileText(postalprefixes::generate()));
}

TEST(PostalCodePrefixesTest, ACodeIsPlacedByItsFirstRowAndAnUnknownPrefixByTheLastRow)
{
    struct Case {
        const char* code;
        QString province;
    };
    const Case cases[] = {
        {"1111612345", QStringLiteral("تهران")},
        // Both rows of a shared prefix: the first decides.
        {"3167612345", QStringLiteral("تهران")},
        {"3167700000", QStringLiteral("تهران")},
        {"3369100000", QStringLiteral("البرز")},
        // No row: the last row's province.
        {"1000012345", QStringLiteral("البرز")},
        {"1111", QStringLiteral("البرز")},
        {"01116", QStringLiteral("البرز")},
        {"abcde12345", QStringLiteral("البرز")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shipped().provinceOf(QString::fromLatin1(c.code)), c.province) << c.code;
}

TEST(PostalCodePrefixesTest, TheOperatorsUnquotedKeysReadAndABrokenFileGivesAnEmptyTable)
{
    const PostalCodePrefixes bare = PostalCodePrefixes::read(
        QStringLiteral("[{id:11116,title:\"تهران\"},\n{ id : 31171, title: \"البرز\"}]"), QStringLiteral("test"));
    ASSERT_EQ(bare.rows().size(), 2u);
    EXPECT_EQ(bare.rows()[1].id, 31171);
    EXPECT_EQ(bare.rows()[1].title, QStringLiteral("البرز"));

    LogCapture log;
    for (const char* broken : {"[{id:11116,title:\"x\"}", "{\"id\":1}", "[{\"id\":\"11116\",\"title\":\"x\"}]"}) {
        const PostalCodePrefixes table = PostalCodePrefixes::read(QString::fromUtf8(broken), QStringLiteral("broken"));
        EXPECT_TRUE(table.rows().empty()) << broken;
        EXPECT_TRUE(table.provinceOf(QStringLiteral("1111612345")).isNull());
    }
    EXPECT_EQ(log.captured().filter(QStringLiteral("every code is refused")).size(), 3);
}

} // namespace

} // namespace post::utility
