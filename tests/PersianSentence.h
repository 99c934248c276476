#pragma once

#include <QString>

// A Persian sentence of everyday words, long enough to wrap in a field: the
// text the text-putting tests lay out.
inline const QString persianSentence = QString::fromUtf16(
    u"\u067E\u0633\u062A \u0628\u0633\u062A\u0647 \u0634\u0645\u0627 \u0627\u0645\u0631\u0648\u0632 \u0628\u0647 "
    u"\u062F\u0641\u062A\u0631 \u067E\u0633\u062A \u0645\u0631\u06A9\u0632\u06CC \u0631\u0633\u06CC\u062F \u0648 "
    u"\u0641\u0631\u062F\u0627 \u0628\u0647 \u062F\u0633\u062A \u0634\u0645\u0627 \u0645\u06CC\u200C\u0631\u0633\u062F");
