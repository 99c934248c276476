#pragma once

#include "platform/text/TextDocument.h"

namespace platform::text {

// Reads the fields' HTML subset: FONT (FACE, SIZE in pixels or relative,
// COLOR), A (HREF, TARGET), B, I, U, P (ALIGN), BR, TEXTFORMAT (LEFTMARGIN,
// RIGHTMARGIN, INDENT, LEADING) and character entities. Unknown tags are
// skipped; what a tag leaves unset comes from `base`.
TextDocument readHtml(const QString& html, const TextFormat& base);

}  // namespace platform::text
