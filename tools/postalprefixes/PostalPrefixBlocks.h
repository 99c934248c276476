#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace postalprefixes {

// One block of the postal-code prefix table as the operator summarises it:
// its province, how many rows it has and its lowest and highest prefix.
struct Block {
    QString title;
    int rows;
    int lowest;
    int highest;
};

struct Row {
    int id;
    QString title;
};

// The 31 blocks, in the order they stand in the table.
const std::vector<Block>& blocks();

// The rows made from the summary alone: each block takes its own ends, the
// two prefixes shared by the first and the last block, and an even spread of
// the prefixes of its range that no narrower block claims.
std::vector<Row> generate();

// The table as the shipped data file: a JSON array, one row a line.
QByteArray fileText(const std::vector<Row>& rows);

} // namespace postalprefixes
