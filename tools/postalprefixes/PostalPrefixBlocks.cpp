/*
 * Expands the block summary into single prefix rows and writes them as JSON text. owners gives a
 * qualifying prefix to one block, generate picks as many of a block's prefixes as its row count
 * asks for, and fileText serialises the result. A block is known throughout by its position in
 * blocks(), so the order of that table matters. A summary that cannot be satisfied ends in
 * std::logic_error instead of a partial table.
 */
#include "PostalPrefixBlocks.h"

#include <QJsonDocument>
#include <QJsonArray>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace postalprefixes {

namespace {

// Stand in the first block and in the last one, and in no other.
const std::set<int> sharedPrefixes{31676, 31677};

// Every prefix the summary names has only these digits.
bool qualifies(int id)
{
    if (id < 10000 || id > 99999)
        return false;
    // Peels digits off from the right: 31171 passes, while 31201 fails at its 0.
    for (int rest = id; rest > 0; rest /= 10) {
        const int digit = rest % 10;
        if (digit == 0 || digit == 2)
            return false;
    }
    return true;
}

bool holds(const Block& block, int id)
{
    return block.lowest <= id && id <= block.highest;
}

bool sharedBy(std::size_t block)
{
    // Goes by position alone, so a block added at the end of the summary would take over the
    // shared prefixes.
    return block == 0 || block + 1 == blocks().size();
}

// Which block each qualifying prefix belongs to (the shared ones left out).
std::map<int, std::size_t> owners()
{
    const std::vector<Block>& all = blocks();
    std::map<int, std::size_t> owner;
    // The ends are claimed before widths are compared, because an end can lie inside a narrower
    // block. 39871 ends the first block but also falls within 37711 to 39919, which would
    // otherwise win it and leave the first block without its highest prefix.
    for (std::size_t b = 0; b < all.size(); ++b) {
        owner[all[b].lowest] = b;
        owner[all[b].highest] = b;
    }
    for (int id = 10000; id <= 99999; ++id) {
        if (!qualifies(id) || owner.count(id) || sharedPrefixes.count(id))
            continue;
        std::size_t best = all.size();
        for (std::size_t b = 0; b < all.size(); ++b) {
            if (!holds(all[b], id))
                continue;
            const int width = all[b].highest - all[b].lowest;
            // The narrowest block holding the prefix wins, so a small range nested in a large one
            // keeps its own prefixes. all.size() means that none has been found yet. Equal widths
            // leave no way to choose, hence the throw.
            if (best == all.size() || width < all[best].highest - all[best].lowest)
                best = b;
            else if (width == all[best].highest - all[best].lowest)
                throw std::logic_error("two blocks of one width hold a prefix");
        }
        if (best != all.size())
            owner[id] = best;
    }
    return owner;
}

} // namespace

const std::vector<Block>& blocks()
{
    static const std::vector<Block> summary{
        {QStringLiteral("تهران"), 2175, 11116, 39871},
        {QStringLiteral("گيلان"), 428, 41336, 44991},
        {QStringLiteral("آذربايجان شرقي"), 478, 51336, 55891},
        {QStringLiteral("خوزستان"), 368, 61336, 64991},
        {QStringLiteral("فارس"), 470, 71336, 74991},
        {QStringLiteral("اصفهان"), 734, 81331, 87991},
        {QStringLiteral("خراسان رضوي"), 598, 91336, 96991},
        {QStringLiteral("قزوين"), 128, 34131, 34973},
        {QStringLiteral("سمنان"), 185, 35131, 36941},
        {QStringLiteral("قم"), 61, 37113, 37491},
        {QStringLiteral("مركزي"), 232, 37711, 39919},
        {QStringLiteral("زنجان"), 111, 45133, 45981},
        {QStringLiteral("مازندران"), 394, 46131, 48691},
        {QStringLiteral("گلستان"), 152, 48711, 49991},
        {QStringLiteral("اردبيل"), 122, 56136, 56991},
        {QStringLiteral("آذربايجان غربي"), 297, 57131, 59981},
        {QStringLiteral("همدان"), 121, 65131, 65991},
        {QStringLiteral("كردستان"), 130, 66131, 66991},
        {QStringLiteral("كرمانشاه"), 125, 67131, 67991},
        {QStringLiteral("لرستان"), 158, 68131, 69199},
        {QStringLiteral("بوشهر"), 81, 75113, 75691},
        {QStringLiteral("كرمان"), 416, 76131, 78991},
        {QStringLiteral("هرمزگان"), 121, 79136, 79991},
        {QStringLiteral("چهارمحال و بختياري"), 104, 88136, 88993},
        {QStringLiteral("يزد"), 111, 89136, 89991},
        {QStringLiteral("سيستان و بلوچستان"), 204, 98136, 99991},
        {QStringLiteral("ايلام"), 75, 69311, 69991},
        {QStringLiteral("كهگيلويه و بويراحمد"), 76, 75711, 75993},
        {QStringLiteral("خراسان شمالي"), 103, 94131, 96691},
        {QStringLiteral("خراسان جنوبي"), 114, 97136, 97991},
        {QStringLiteral("البرز"), 212, 31171, 33691},
    };
    return summary;
}

std::vector<Row> generate()
{
    const std::map<int, std::size_t> owner = owners();
    std::vector<Row> rows;
    for (std::size_t b = 0; b < blocks().size(); ++b) {
        const Block& block = blocks()[b];
        // The map is walked in ascending order, so own is sorted, with the block's lowest prefix
        // first and its highest last.
        std::vector<int> own;
        for (const auto& [id, of] : owner)
            if (of == b)
                own.push_back(id);
        const std::vector<int> shared = sharedBy(b) ? std::vector<int>(sharedPrefixes.begin(), sharedPrefixes.end())
                                                    : std::vector<int>();
        // The shared prefixes count towards the block's rows but are missing from owner, so they
        // are taken off here and added back after the spread.
        const long long k = block.rows - (long long)shared.size();
        const long long m = (long long)own.size();
        // k of 1 would divide by zero below, and m smaller than k would pick some prefix twice.
        if (k < 2 || m < k)
            throw std::logic_error("a block has fewer prefixes than rows");
        std::vector<int> taken;
        // Rounds i * (m - 1) / (k - 1) to the nearest index in whole numbers. With m = 6 and k = 4
        // the indexes are 0, 2, 3 and 5, so both ends are always taken.
        for (long long i = 0; i < k; ++i)
            taken.push_back(own[std::size_t((2 * i * (m - 1) + k - 1) / (2 * (k - 1)))]);
        taken.insert(taken.end(), shared.begin(), shared.end());
        std::sort(taken.begin(), taken.end());
        for (int id : taken)
            rows.push_back({id, block.title});
    }
    return rows;
}

QByteArray fileText(const std::vector<Row>& rows)
{
    QByteArray text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The title through the JSON writer, so that any text is written safely.
        const QByteArray title = QJsonDocument(QJsonArray{rows[i].title}).toJson(QJsonDocument::Compact);
        // Cutting the first and last byte removes the array brackets, leaving the title quoted and
        // escaped.
        text += "{\"id\":" + QByteArray::number(rows[i].id) + ",\"title\":" + title.mid(1, title.size() - 2) + "}";
        text += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return text + "]\n";
}

} // namespace postalprefixes
