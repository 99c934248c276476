// Line breaking of the shaping engine. A shaped paragraph is in visual order,
// so a field must not wrap it: the engine lays it out on one line, measures
// the character boxes from the right end, where the paragraph begins, and
// cuts it into lines itself.
#include "Unicode.h"

#include "TamriskLogger.h"
#include "com/velqorapp/StringFunctions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int maxWordLength = 15;
constexpr double justificationFactor = 0.9;
const QString ellipsis = QStringLiteral("...");

} // namespace

// Collects the lines of all paragraphs of one call, up to the line limit.
class Unicode::LineBreaker
{
public:
    LineBreaker(UnicodeTextField& field, bool justify, unsigned maxLines, double spaceWidth)
        : field(field), justify(justify), maxLines(maxLines), spaceWidth(spaceWidth),
          usableWidth(field.width() - 4)
    {
    }

    // False once the limit stopped the collection.
    bool addParagraph(const QString& shaped);
    void writeLines();

private:
    struct Space
    {
        int index;
        double left;
    };
    // Where the scan goes on after an overflow, or nothing once the limit
    // stopped it.
    using Next = std::optional<int>;

    bool full() const { return lines.size() >= maxLines; }
    void startLine(int end, double right);
    Next cutAtOverflow(int index, const QRectF& box);
    Next cutAtSpace(const Space& cut, double width);
    // Adds a cut line; false when it was the last one the limit allows.
    bool addCutLine(int begin, int lineEnd, double width);
    void endWithEllipsis();

    UnicodeTextField& field;
    const bool justify;
    const size_t maxLines;
    const double spaceWidth;
    const double usableWidth;
    std::vector<UnicodeTextField::Fragment> lines;

    // The paragraph being scanned, and its line being measured: it ends
    // before `end` and its right boundary is `right`. After a cut at a space
    // the next line's first characters are skipped, as they fit for sure when
    // lines are of similar length.
    QString plain;
    int end = 0;
    std::optional<double> right;
    double lastLeft = 0;
    std::optional<Space> space;
    bool skipped = false;
};

bool Unicode::LineBreaker::addParagraph(const QString& shaped)
{
    if (full()) {
        // The limit was reached by the previous paragraph's last line: the
        // reader must still see that text was left out.
        endWithEllipsis();
        return false;
    }
    field.setHtmlText(com::velqorapp::StringFunctions::makeHTMLWithSize(shaped, int(field.defaultFontSize())));
    plain = field.text();
    end = int(plain.size());
    right.reset();
    space.reset();
    skipped = false;
    for (int i = end - 1; i >= 0;) {
        const std::optional<QRectF> box = field.charBoundaries(i);
        if (!box) {
            --i;
            continue;
        }
        if (!right)
            right = lastLeft = box->right() + 1;
        if (*right - box->left() <= usableWidth) {
            if (plain.at(i) == u' ')
                space = Space{i, box->left()};
            lastLeft = box->left();
            --i;
            continue;
        }
        const Next next = cutAtOverflow(i, *box);
        if (!next)
            return false;
        i = *next;
    }
    lines.push_back(field.fragment(0, end));
    return true;
}

void Unicode::LineBreaker::startLine(int newEnd, double newRight)
{
    end = newEnd;
    right = lastLeft = newRight;
    space.reset();
    skipped = false;
}

Unicode::LineBreaker::Next Unicode::LineBreaker::cutAtOverflow(int index, const QRectF& box)
{
    if (space)
        return cutAtSpace(*space, *right - space->left);
    if (skipped) {
        // The skip passed every space of this line: measure it whole.
        skipped = false;
        lastLeft = *right;
        return end - 1;
    }
    if (plain.at(index) == u' ')
        // The space that overflows ends the line; it belongs to neither.
        return cutAtSpace(Space{index, box.left()}, *right - lastLeft);
    if (index + 1 < end) {
        // A word wider than the line is cut where it overflows; the
        // overflowing character begins the next line.
        if (!addCutLine(index + 1, end, *right - lastLeft))
            return std::nullopt;
        startLine(index + 1, lastLeft);
        return index;
    }
    // A character wider than the line stands on a line of its own; the
    // first one of the paragraph is its last line.
    if (index == 0)
        return -1;
    if (!addCutLine(index, end, *right - box.left()))
        return std::nullopt;
    startLine(index, box.left());
    return index - 1;
}

Unicode::LineBreaker::Next Unicode::LineBreaker::cutAtSpace(const Space& cut, double width)
{
    if (!addCutLine(cut.index + 1, end, width))
        return std::nullopt;
    const int skip = std::max(1, end - cut.index - maxWordLength);
    startLine(cut.index, cut.left);
    skipped = skip > 1;
    return cut.index - skip;
}

bool Unicode::LineBreaker::addCutLine(int begin, int lineEnd, double width)
{
    UnicodeTextField::Fragment line = field.fragment(begin, lineEnd);
    // A field that measures its space as nothing gets no extra spaces.
    if (justify && spaceWidth > 0)
        insertSpaceInXML(line, std::max(0, int(std::floor((usableWidth - width) / spaceWidth))));
    if (lines.size() + 1 >= maxLines) {
        putEllipsis(line);
        lines.push_back(line);
        return false;
    }
    lines.push_back(line);
    return true;
}

void Unicode::LineBreaker::endWithEllipsis()
{
    if (!lines.empty())
        putEllipsis(lines.back());
}

void Unicode::LineBreaker::writeLines()
{
    field.setText(QString());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            field.appendFragment({UnicodeTextField::Run{QStringLiteral("\n"), QVariant()}});
        field.appendFragment(lines[i]);
    }
}

void Unicode::HTMLfastUnicodeOnLines(UnicodeTextField& yourTextField, const QString& tex, bool justify,
                                     unsigned maxLines)
{
    const QStringList paragraphs = entersCorrection(tex).split(u'\n');
    yourTextField.setWordWrap(false);
    yourTextField.setText(QStringLiteral(" "));
    const std::optional<QRectF> spaceBox = yourTextField.charBoundaries(0);
    if (!spaceBox) {
        TamriskLogger::log(QStringLiteral("!!!!!!!!!!!!!!!!!!!!!!!!!!!Font is not embeded on : ") +
                           yourTextField.describe());
        yourTextField.setText(tex);
        return;
    }
    std::vector<QString> shaped;
    shaped.reserve(size_t(paragraphs.size()));
    for (const QString& paragraph : paragraphs)
        shaped.push_back(HTMLUnicode(paragraph));

    LineBreaker breaker(yourTextField, justify, maxLines, spaceBox->width());
    for (const QString& paragraph : shaped)
        if (!breaker.addParagraph(paragraph))
            break;
    breaker.writeLines();
}

void Unicode::fastUnicodeOnLines(UnicodeTextField& yourTextField, const QString& tex, bool)
{
    HTMLfastUnicodeOnLines(yourTextField, tex, false);
}

int Unicode::randGen(int seed, int length)
{
    return int(std::floor(length * justificationFactor * seed)) % length;
}

void Unicode::insertSpaceInXML(UnicodeTextField::Fragment& xmlText, int numSpaces, bool)
{
    // The words are those of the whole line, across its runs; an extra space
    // goes into the run that holds the gap it widens, before the gap's space.
    int gaps = 0;
    for (const UnicodeTextField::Run& run : xmlText)
        gaps += int(run.text.count(u' '));
    if (gaps == 0)
        return;
    std::vector<int> extra(size_t(gaps), 0);
    for (int k = 0; k < numSpaces; ++k)
        ++extra[size_t(randGen(k, gaps))];
    int gap = 0;
    for (UnicodeTextField::Run& run : xmlText) {
        QString widened;
        widened.reserve(run.text.size() + numSpaces);
        for (QChar ch : run.text) {
            if (ch == u' ')
                widened += QString(extra[size_t(gap++)], u' ');
            widened += ch;
        }
        run.text = widened;
    }
}

void Unicode::putEllipsis(UnicodeTextField::Fragment& line)
{
    static const QRegularExpression leftmostWord(QStringLiteral("^[^\\s^)]+\\s"));
    for (UnicodeTextField::Run& run : line)
        run.text.replace(leftmostWord, ellipsis);
}
