/*
 * Places text in a field, measures it and, on request, makes a bitmap of it. OnButton() handles a
 * single line and scales the field when the text is too wide; the area functions take longer text.
 * Text comes first, then the sizes, then the picture, since the picture must show the finished
 * layout. A null text is treated as an empty one throughout.
 */
#include "TextPutter.h"

#include "CaptueBitmap.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "Unicode.h"
#include "UnicodeStatic.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <limits>

using com::velqorapp::StringFunctions;
using platform::display::Container;
using platform::display::TextField;
using platform::text::AntiAlias;
using platform::text::FormatChange;
using platform::text::TextEngine;

double TextPutter::defaultResolution = 2;
unsigned TextPutter::lastInfo_numLines = 0;
double TextPutter::lastInfo_textWidth = std::numeric_limits<double>::quiet_NaN();
double TextPutter::lastInfo_textHeidth = std::numeric_limits<double>::quiet_NaN();
double TextPutter::lastInfo_realTextHeight = std::numeric_limits<double>::quiet_NaN();

namespace {

QString orEmpty(const QString& text)
{
    return text.isNull() ? QString("") : text;
}

// A text that sets its own colours keeps them; the data files write "[[" and
// "]]" for the angle brackets.
bool setsItsOwnColour(const QString& html)
{
    // The tests are independent and ignore order: "[[font color=...]]" passes all three, the bare
    // word "color" only the last.
    const bool opens = html.contains(u'<') || html.contains(QStringLiteral("[["));
    const bool closes = html.contains(u'>') || html.contains(QStringLiteral("]]"));
    return opens && closes && html.contains(QStringLiteral("color"), Qt::CaseInsensitive);
}

// Counts trailing carriage returns: "a\r\r" gives 2, "a\rb" and an empty text give 0.
int breaksAtTheEnd(const QString& text)
{
    int count = 0;
    for (qsizetype i = text.size() - 1; i >= 0 && text.at(i) == u'\r'; --i)
        ++count;
    return count;
}

} // namespace

TextPutter::TextPutter(Container& targ) : target(&targ), txt(Obj::findThisClass<TextField>(&targ)) {}

double TextPutter::resolutionOr(double captureResolution)
{
    // NaN fails this test as well and gets the default.
    return captureResolution > 0 ? captureResolution : defaultResolution;
}

void TextPutter::OnButton(TextField& textField, const QString& text, bool arabic, bool replaceWithBitmap,
                          bool useCash, bool arabicNumber, double captureResolution, bool splitTheExtraText,
                          bool dynamicWidth)
{
    const double resolution = resolutionOr(captureResolution);
    QString line = orEmpty(text);
    line.replace(u'\n', u' ').replace(u'\r', u' ');

    TextEngine& engine = textField.engine();
    engine.setMultiline(false);
    engine.setWordWrap(false);
    // An earlier call may have scaled the field to fit its text.
    const double shownWidth = textField.width();
    // shownWidth was read at the old scale and is written back at scale 1, so a field shown 100
    // wide gets a box 100 wide. Read after the reset, the width would be the one the earlier fit
    // gave the box.
    textField.setScaleX(1);
    textField.setScaleY(1);
    textField.setWidth(shownWidth);
    textField.setX(0);
    textField.setY(0);
    textField.setVisible(true);
    removeSnapshot(textField);

    putLine(textField, line, arabic, useCash, arabicNumber);
    if (dynamicWidth)
        textField.setWidth(engine.textWidth() + 5);
    // Five units are kept free: in a box of 100, text 95 wide stays and 96 is fitted.
    if (engine.textWidth() > textField.width() - 5)
        fitLine(textField, line, arabic, useCash, arabicNumber, splitTheExtraText);
    keepSizes(textField);
    if (replaceWithBitmap) {
        addSnapshot(textField, resolution);
        textField.setVisible(false);
    }
}

// Expects text in stored order, not shaped: fitLine() passes the shortened original through here
// again. For Arabic text the digit choice is left to convert(); for other text the class-wide
// switch counts as much as the argument.
void TextPutter::putLine(TextField& field, const QString& text, bool arabic, bool useCash, bool arabicNumber)
{
    if (arabic)
        field.setText(UnicodeStatic::convert(text, useCash, arabicNumber));
    else if (arabicNumber || Unicode::convertToArabicNumber)
        field.setText(UnicodeStatic::arabicNumber(text));
    else
        field.setText(text);
}

void TextPutter::fitLine(TextField& field, const QString& text, bool arabic, bool useCash, bool arabicNumber,
                         bool splitTheExtraText)
{
    if (splitTheExtraText) {
        // An estimate from the average character width: 50 characters, 250 wide, in a box of 100
        // give floor(100 / 250 * 50) = 20.
        const int characters = int(std::floor(field.width() / field.textWidth() * double(text.size())));
        putLine(field, StringFunctions::short_(text, characters), arabic, useCash, arabicNumber);
    }
    // Drawn as wide as the box, smaller or larger, and centred in its height.
    const double boxWidth = field.width();
    const double boxHeight = field.height();
    // The box grows to hold the whole line before the scale is worked out: with text 190 wide the
    // field becomes 200, and a box of 100 gives scale 0.5. A shortened text can be narrower than
    // the box, and the scale can then exceed 1.
    field.setWidth(field.textWidth() + 10);
    const double scale = boxWidth / field.width();
    field.setScaleX(scale);
    field.setScaleY(scale);
    // height() is read after scaling: a field 20 high in a box of 40 moves to y = 10, one 48 high
    // to y = -4.
    field.setY((boxHeight - field.height()) / 2);
    field.setX(0);
}

void TextPutter::removeSnapshot(TextField& field)
{
    Container* container = field.parent();
    if (!container)
        return;
    // The name is the same for all fields of a container, so snapshots of neighbouring fields go
    // as well; the loop ends when the name is no longer found.
    while (platform::display::DisplayObject* old = container->getChildByName(snapshotName))
        container->removeChild(old);
}

void TextPutter::addSnapshot(TextField& field, double resolution)
{
    Container* container = field.parent();
    if (!container) {
        TamriskLogger::log(QStringLiteral("A field outside any container has no snapshot: ") + field.name());
        return;
    }
    // The area starts at the container's origin, not at the field, because the bitmap gets no
    // position of its own: a field 100 by 20 at y = 10 takes an area 100 by 30.
    const QRectF area(0, 0, field.x() + field.width(), field.y() + field.height());
    const platform::display::Ref<platform::display::Bitmap> snapshot = CaptueBitmap::drawField(field, area, resolution);
    snapshot->setName(snapshotName);
    CaptueBitmap::freePixelsOffStage(*snapshot);
    container->addChild(snapshot);
}

double TextPutter::onTextArea(TextField& textField, const QString& text, bool arabic, bool replaceWithBitmap,
                              bool useCash, double captureResolution, bool align, bool convertSerevHTML,
                              qint64 linksColor, bool generateLinksForURLs, double VerticalAlign_verticalHeight,
                              bool splitIfToLong)
{
    lastInfo_realTextHeight = 0;
    QString html = orEmpty(text);
    const double resolution = resolutionOr(captureResolution);
    TextEngine& engine = textField.engine();
    // Comes before the link search, so generated links don't pass through htmlCorrect()
    // themselves.
    if (convertSerevHTML)
        // Paragraph ends become line feeds only in a live field.
        html = Unicode::htmlCorrect(html, int(linksColor), !replaceWithBitmap, engine.defaultFormat().character.size);
    if (generateLinksForURLs)
        html = StringFunctions::generateLinks(html, linksColor);
    CaptueBitmap::deleteCapturedBigText(textField);

    if (arabic) {
        const quint32 colour = engine.defaultFormat().character.color;
        UnicodeStatic::htmlText(engine, html, useCash, true, align, splitIfToLong);
        // Only a change: a new colour lays the whole field out again.
        if (!convertSerevHTML && !setsItsOwnColour(html) && engine.format(0, engine.length()).color != colour) {
            FormatChange change;
            change.color = colour;
            engine.setFormat(change, 0, engine.length());
        }
    } else {
        engine.setText(html);
    }

    const int linesWithText = engine.numLines() - breaksAtTheEnd(engine.text());
    lastInfo_realTextHeight = engine.lineMetrics(0).height() * linesWithText;
    keepSizes(textField);
    const double result = engine.textWidth();
    textField.setHeight(engine.textHeight() + 20);

    // Centring moves the bitmap, not the field, so a height to centre in brings a capture even
    // without replaceWithBitmap.
    if (replaceWithBitmap || VerticalAlign_verticalHeight != 0) {
        engine.setAntiAlias(AntiAlias::Normal);
        textField.setAlpha(1);
        const platform::display::Ref<platform::display::Bitmap> last =
            CaptueBitmap::captureBigTextFields(textField, resolution);
        if (!last)
            return result;
        CaptueBitmap::freePixelsOffStage(*last);
        if (convertSerevHTML || generateLinksForURLs) {
            // Invisible over its slices, the field still answers taps on its links.
            Container* container = textField.parent();
            container->setChildIndex(&textField, container->numChildren() - 1);
            textField.setVisible(true);
            textField.setAlpha(0);
            engine.setAntiAlias(AntiAlias::Advanced);
        }
        if (VerticalAlign_verticalHeight != 0 && VerticalAlign_verticalHeight > lastInfo_realTextHeight) {
            TamriskLogger::log(QStringLiteral("• lastInfo_realTextHeight : ") +
                               TamriskLogger::text(lastInfo_realTextHeight));
            TamriskLogger::log(QStringLiteral("• VerticalAlign_verticalHeight : ") +
                               TamriskLogger::text(VerticalAlign_verticalHeight));
            // With 100 to fill, text 60 high and a descent of 4, y is 40 / 2 - 2 = 18. Text taller
            // than the space is not moved.
            last->setY((VerticalAlign_verticalHeight - lastInfo_realTextHeight) / 2 -
                       engine.lineMetrics(0).descent / 2);
        }
    }
    return result;
}

void TextPutter::OnBigField(TextField& textField, const QString& text, bool arabic, bool captureBitmap,
                            double captureResolution)
{
    putArea(textField, text, arabic, false, false, true);
    textField.setHeight(textField.textHeight() + 20);
    keepSizes(textField);
    if (captureBitmap)
        addSnapshot(textField, resolutionOr(captureResolution));
}

void TextPutter::onStaticArea(TextField& textField, const QString& text, bool arabic, bool replaceWithBitmap,
                              bool useCash, double captureResolution, bool justify)
{
    removeSnapshot(textField);
    putArea(textField, text, arabic, useCash, justify, false);
    keepSizes(textField);
    if (replaceWithBitmap) {
        addSnapshot(textField, resolutionOr(captureResolution));
        textField.setVisible(false);
    }
}

void TextPutter::putArea(TextField& field, const QString& text, bool arabic, bool useCash, bool justify,
                         bool autoSize)
{
    TextEngine& engine = field.engine();
    engine.setMultiline(true);
    engine.setWordWrap(true);
    field.setVisible(true);
    // htmlText() takes autoSize before justify, the reverse of this function's own parameters;
    // both are bool, so the compiler can't catch a swap.
    if (arabic)
        UnicodeStatic::htmlText(engine, orEmpty(text), useCash, autoSize, justify);
    else
        engine.setText(orEmpty(text));
}

// Leaves lastInfo_realTextHeight alone, so after the other functions it still describes the last
// onTextArea() text.
void TextPutter::keepSizes(const TextField& field)
{
    lastInfo_numLines = unsigned(field.numLines());
    lastInfo_textWidth = field.textWidth();
    lastInfo_textHeidth = field.textHeight();
}
