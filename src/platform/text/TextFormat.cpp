/*
 * Applies, narrows and builds partial formats. These three go through eachValue(), which pairs
 * every optional value with its place in a full format, so a new value needs a line there as well
 * as in the hand-written lists of touchesParagraph() and the two part functions.
 */
#include "platform/text/TextFormat.h"

namespace platform::text {

namespace {

// Calls `visit(change member, format member)` for each of the thirteen values.
template <typename Change, typename Format, typename Visit>
void eachValue(Change& change, Format& format, Visit visit)
{
    auto& c = format.character;
    visit(change.font, c.font);
    visit(change.size, c.size);
    visit(change.color, c.color);
    visit(change.bold, c.bold);
    visit(change.italic, c.italic);
    visit(change.underline, c.underline);
    visit(change.url, c.url);
    visit(change.target, c.target);
    auto& p = format.paragraph;
    visit(change.align, p.align);
    visit(change.leftMargin, p.leftMargin);
    visit(change.rightMargin, p.rightMargin);
    visit(change.indent, p.indent);
    visit(change.leading, p.leading);
}

}  // namespace

bool FormatChange::touchesParagraph() const
{
    // Tests whether a value is set, not what it is: a left margin of 0 counts.
    return align || leftMargin || rightMargin || indent || leading;
}

FormatChange FormatChange::characterPart() const
{
    // Filled by position, so the order must follow the members of FormatChange.
    return {font, size, color, bold, italic, underline, url, target, {}, {}, {}, {}, {}};
}

FormatChange FormatChange::paragraphPart() const
{
    return {{}, {}, {}, {}, {}, {}, {}, {}, align, leftMargin, rightMargin, indent, leading};
}

void FormatChange::applyTo(TextFormat& format) const
{
    eachValue(*this, format, [](const auto& change, auto& value) {
        if (change)
            value = *change;
    });
}

void FormatChange::intersect(const TextFormat& format)
{
    eachValue(*this, format, [](auto& change, const auto& value) {
        // An unset value stays unset: sizes 12, 14 and 12 in turn leave no size.
        if (change && *change != value)
            change.reset();
    });
}

FormatChange FormatChange::of(const TextFormat& format)
{
    FormatChange change;
    eachValue(change, format, [](auto& c, const auto& value) { c = value; });
    return change;
}

}  // namespace platform::text
