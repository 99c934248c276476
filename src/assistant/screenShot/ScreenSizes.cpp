/*
 * Holds the fixed table of screenshot categories, built on the first call and handed out by
 * reference from then on.
 */
#include "assistant/screenShot/ScreenSizes.h"

namespace assistant::screenShot {

const QList<ScreenSizes>& ScreenSizes::all()
{
    // Names must stay distinct and valid as folder names. The two 12.9-inch rows hold the same
    // sizes, and pictures are named by size and a stamp shared by the run, so only their separate
    // folders keep them apart. Width comes first in each pair: {1242, 2688} is portrait.
    static const QList<ScreenSizes> table{
        {QStringLiteral("6.5-inch (iPhone XS Max-XR)"), {{1242, 2688}, {2688, 1242}}},
        {QStringLiteral("5.8-inch (iPhone X-XS)"), {{1125, 2436}, {2436, 1125}}},
        {QStringLiteral("5.5-inch (iPhone 6-6s-7-8 Plus)"), {{1242, 2208}, {2208, 1242}}},
        {QStringLiteral("4.7-inch (iPhone 6-6s-7-8)"), {{750, 1334}, {1334, 750}}},
        {QStringLiteral("4-inch (iPhone SE)"), {{640, 1096}, {640, 1136}, {1136, 600}, {1136, 640}}},
        {QStringLiteral("3.5-inch (iPhone 4s)"), {{640, 920}, {640, 960}, {960, 600}, {960, 640}}},
        {QStringLiteral("12.9-inch (iPad Pro 3rd Gen.)"), {{2048, 2732}, {2732, 2048}}},
        {QStringLiteral("12.9-inch (iPad Pro 2nd Gen.)"), {{2048, 2732}, {2732, 2048}}},
        {QStringLiteral("11-inch (iPad Pro)"), {{1668, 2388}, {2388, 1668}}},
        {QStringLiteral("10.5-inch (iPad Pro)"), {{1668, 2224}, {2224, 1668}}},
        {QStringLiteral("9.7-inch (iPad, iPad mini)"),
         {{2048, 1496}, {2048, 1536}, {1536, 2008}, {1536, 2048}, {1024, 748}, {1024, 768}, {768, 1004}, {768, 1024}}},
    };
    return table;
}

} // namespace assistant::screenShot
