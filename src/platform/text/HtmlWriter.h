#pragma once

#include "platform/text/TextDocument.h"

namespace platform::text {

// The canonical HTML of a document: one P per paragraph, one FONT per run with
// every attribute written, so that readHtml with the same base gives the
// document back. TEXTFORMAT is written where a paragraph's margins, indent or
// leading differ from `base`.
QString writeHtml(const TextDocument& document, const TextFormat& base);

}  // namespace platform::text
