#pragma once

#include <QString>

namespace platform::data {

// The text of an XML document with the attributes of its root element cut
// out, from the first blank inside the root's start tag up to that tag's ">":
// with the namespace declarations gone, the elements read by their plain
// names. A declaration or comment before the root is kept; a text without a
// start tag, or a root without attributes, comes back unchanged.
QString withoutRootAttributes(const QString& text);

} // namespace platform::data
