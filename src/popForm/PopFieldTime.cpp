/*
 * Shows an hour and a minute in two boxes and reads them back as a moment of today. setUp finds
 * the boxes, fills them from the default or with placeholders, and gives each a number keyboard.
 * No time is stored: date() parses the boxes on each call and adds them to today's local midnight,
 * so the same text gives another date tomorrow. It overrides no update, so a new value goes in
 * through setUp.
 */
#include "popForm/PopFieldTime.h"

#include "FarsiInputCorrection.h"
#include "Obj.h"
#include "ServerDate.h"
#include "platform/data/EcmaNumber.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "popForm/FieldBoxes.h"

#include <QTimeZone>

#include <cmath>

namespace popForm {

using platform::display::TextField;

PLATFORM_REGISTER_CLASS(popForm::PopFieldTime)

PopFieldTime::PopFieldTime() = default;

PopFieldTime::PopFieldTime(const QString& tagName, const QDateTime& defaultTime, bool isArabic,
                           unsigned languageFrame, unsigned color)
{
    if (!tagName.isNull())
        setUp(tagName, defaultTime, isArabic, languageFrame, color);
}

void PopFieldTime::setUp(const QString& tagName, const QDateTime& defaultTime, bool isArabic, unsigned languageFrame,
                         unsigned color)
{
    myTitle = tagName;
    // The frame comes first, so that the parts below are looked up among the children it shows.
    showFrame(this, languageFrame);
    background = findBackground();
    showFrame(background, color);
    tagTF = findLabel().field;
    putLabel(tagTF, myTitle, isArabic);
    houreTF = Obj::get<TextField>(QStringLiteral("houre_txt"), this);
    minutesTF = Obj::get<TextField>(QStringLiteral("minutes_txt"), this);
    // An invalid default selects the placeholders, and the time taken from it on the next line is
    // then not used.
    const bool placeholders = !defaultTime.isValid();
    const QTime time = defaultTime.toLocalTime().time();
    writeBox(houreTF, placeholders ? QStringLiteral("hh") : QString::number(time.hour()));
    writeBox(minutesTF, placeholders ? QStringLiteral("mm") : QString::number(time.minute()));
    for (TextField* box : {houreTF.data(), minutesTF.data()}) {
        // A layout may lack one of the boxes; the other is still set up.
        if (box == nullptr)
            continue;
        FarsiInputCorrection::setUp(box, QStringLiteral("number"), isArabic, true, placeholders);
        // A box's change bubbles; this field sends none of its own.
        box->addEventListener(platform::events::Event::CHANGE, platform::events::Callback::bind(this, &PopFieldTime::keepBoxChange));
    }
}

QDateTime PopFieldTime::date() const
{
    const double hours = readBox(houreTF);
    const double minutes = readBox(minutesTF);
    // The test is written as a negated range because each comparison with NaN is false, so a box
    // that reads as NaN is refused too.
    if (!(hours >= 0 && hours <= 24 && minutes >= 0 && minutes <= 60))
        return {};
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // Today is the day in the system's zone, not in UTC; near midnight the two differ.
    const QDate today = QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime(), zone).date();
    // Fractions are cut off before the sum: 9 and 30 give 32400 + 1800 = 34200 seconds.
    const qint64 seconds = qint64(std::trunc(hours)) * 3600 + qint64(std::trunc(minutes)) * 60;
    // The seconds are added to midnight because a QTime cannot hold hour 24. With 24 and 60 the
    // sum is 90000 seconds, which runs into the next day.
    return ServerDate::localDateTime(today, QTime(0, 0), zone).addSecs(seconds);
}

QVariant PopFieldTime::data()
{
    const QDateTime typed = date();
    // An invalid time becomes an empty variant, which a caller can test for null.
    return typed.isValid() ? QVariant(typed) : QVariant();
}

void PopFieldTime::keepBoxChange(platform::events::Event* event)
{
    event->stopPropagation();
}

void PopFieldTime::changeColor(unsigned colorFrame)
{
    showFrame(background, colorFrame);
}

} // namespace popForm
