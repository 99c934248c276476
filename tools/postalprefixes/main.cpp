// Writes the postal-code prefix table made from the operator's block summary:
//   post-postal-prefixes Data/postalCode.json
#include "PostalPrefixBlocks.h"

#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Exit code 2 means a wrong argument count; 1 means that the output could not be opened or
    // that building the rows threw.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    try {
        QFile out(QString::fromLocal8Bit(argv[1]));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        // The whole text is built before write is called, and the file closes when out leaves the
        // try block.
        out.write(postalprefixes::fileText(postalprefixes::generate()));
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return 1;
    }
    return 0;
}
