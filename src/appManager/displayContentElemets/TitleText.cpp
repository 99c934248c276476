/*
 * Feeds one text field through TextPutter and keeps the arguments of the last setUp, so that
 * layOut can repeat the layout when the field changes size or font. setUp, setWidth, setHeight
 * and, on request, changeFontSize all end in layOut. setUp2 and setUpMultiline hand their text
 * straight to TextPutter and store nothing. The field is found once, in the constructor, and the
 * other methods use it without a further check.
 */
#include "appManager/displayContentElemets/TitleText.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "appManager/displayContentElemets/FieldFormat.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"

#include <QStringList>

#include <algorithm>

namespace appManager::displayContentElemets {

using platform::display::TextField;

PLATFORM_REGISTER_CLASS(appManager::displayContentElemets::TitleText)

TitleText::TitleText()
{
    myText = Obj::get<TextField>(QStringLiteral("text_txt"), this);
    if (myText == nullptr)
        myText = Obj::findThisClass<TextField>(this);
    if (myText == nullptr)
        throw QString("TitleText needs a text field among its children");
    // The field starts as a single line and loses any text drawn in it, so nothing shows before
    // the first set-up.
    myText->engine().setMultiline(false);
    myText->setText(QString(""));
}

void TitleText::setUp(const QString& title_, bool arabicText_, bool splitIfToLong_, unsigned resolution_,
                      bool replaceWithBitmap_, bool dynamicWidth_)
{
    title = title_;
    arabicText = arabicText_;
    splitIfToLong = splitIfToLong_;
    resolution = resolution_;
    replaceWithBitmap = replaceWithBitmap_;
    dynamicWidth = dynamicWidth_;
    layOut();
}

void TitleText::setUp2(const QString& title_, bool arabicText_, bool splitIfToLong_, unsigned resolution_,
                       bool replaceWithBitmap_, int splitRange_p, const QString& car_p, const QString& direction_p,
                       bool reverse_p)
{
    // A range of 0 or less leaves the title ungrouped.
    const QString shown = splitRange_p > 0 ? split(title_, splitRange_p, car_p, direction_p, reverse_p) : title_;
    TextPutter::OnButton(*myText, shown, arabicText_, replaceWithBitmap_, true, false, resolution_, splitIfToLong_);
}

void TitleText::setUpMultiline(const QString& content, bool arabicText_, unsigned resolution_)
{
    TextPutter::onTextArea(*myText, content, arabicText_, true, false, resolution_);
}

QString TitleText::text() const
{
    return myText->text();
}

void TitleText::setWidth(double w)
{
    myText->setWidth(w);
    layOut();
}

void TitleText::setHeight(double h)
{
    myText->setHeight(h);
    layOut();
}

void TitleText::color(unsigned colorNum)
{
    TamriskLogger::log("The color is : ", colorNum);
    setFieldColor(*myText, colorNum);
}

void TitleText::changeFontSize(int newFontSize, bool updateInterfaceInstantly)
{
    setFieldFontSize(*myText, newFontSize);
    if (updateInterfaceInstantly)
        layOut();
}

// Groups the part before the first dot and puts the fraction back untouched. With range 3 and a
// comma, 1234567.5 becomes 1,234,567.5 from the right and 123,456,7.5 with LEFT; a direction other
// than LEFT counts as right.
QString TitleText::split(const QString& value, int range, const QString& separator, const QString& direction,
                         bool reverse)
{
    const QStringList parts = value.split('.');
    QString integer = parts.value(0);
    const QString fraction = parts.value(1);
    QStringList groups;
    const bool fromRight = direction != LEFT;
    // The strict comparison leaves a full last group for the line after the loop: 123456 yields
    // 456 here and 123 there, with no empty group.
    while (range > 0 && integer.size() > range) {
        groups << (fromRight ? integer.right(range) : integer.left(range));
        integer = fromRight ? integer.chopped(range) : integer.mid(range);
    }
    if (!integer.isEmpty())
        groups << integer;
    // Cutting from the right collects the last group first, so the list is put into reading order
    // before a requested reverse applies.
    if (fromRight)
        std::reverse(groups.begin(), groups.end());
    if (reverse)
        std::reverse(groups.begin(), groups.end());
    QString joined = groups.join(separator);
    if (!fraction.isEmpty())
        joined += "." + fraction;
    return joined;
}

void TitleText::layOut()
{
    TextPutter::OnButton(*myText, title, arabicText, replaceWithBitmap, true, false, resolution, splitIfToLong,
                         dynamicWidth);
}

} // namespace appManager::displayContentElemets
