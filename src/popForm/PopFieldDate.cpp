/*
 * Shows a date in three number boxes and turns what is typed there back into a date. The boxes
 * hold the only copy of the value: reading parses them afresh through dateOf, and the step buttons
 * read that date, move it and write it back through update. Each update also rebuilds the keyboard
 * overlays of the boxes, which hand the keyboard on from year to month to day. The boxes must have
 * been found by setUp before a value can be shown or read. Typing and stepping both end in one
 * CHANGE from the field itself.
 */
#include "popForm/PopFieldDate.h"

#include "FarsiInputCorrection.h"
#include "Obj.h"
#include "ServerDate.h"
#include "DateManager/DateShamsi.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "popForm/FieldBoxes.h"

#include <QTimeZone>

#include <cmath>

namespace popForm {

using diagrams::calender::MyShamsi;
using platform::display::Clip;
using platform::display::TextField;
using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(popForm::PopFieldDate)

namespace {

QDateTime localMidnight(QDate day)
{
    return ServerDate::localDateTime(day, QTime(0, 0), QTimeZone::systemTimeZone());
}

// A Gregorian year, month and day; a day past its month counts on.
QDateTime miladiDate(int year, int month, int day)
{
    // Months are counted from year 0, so a month outside 1 to 12 carries into the year. Month 13
    // of 2024 gives 24300, which is year 2025, month 1; month 0 gives 24287, which is December
    // 2023.
    const int months = year * 12 + month - 1;
    // Days are added to the first of the month: 31 April becomes 1 April plus 30 days, 1 May.
    return localMidnight(QDate(months / 12, months % 12 + 1, 1).addDays(day - 1));
}

} // namespace

PopFieldDate::PopFieldDate()
{
    gotoAndStop(1);
    findBackground();
}

PopFieldDate::PopFieldDate(const QString& tagName, const QDateTime& defaultDate, bool isArabic_,
                           unsigned languageFrame, unsigned color)
    : PopFieldDate()
{
    // A null title leaves the field waiting for a later setUp; an empty one that is not null sets
    // it up.
    if (!tagName.isNull())
        setUp(tagName, defaultDate, isArabic_, languageFrame, color);
}

PopFieldDate& PopFieldDate::setUp(const QString& tagName, const QDateTime& defaultDate, bool isArabic_,
                                  unsigned languageFrame, unsigned color, const QString& returnKey_,
                                  const Callback& onTypedFunction_)
{
    isArabic = isArabic_;
    myTitle = tagName;
    // The frame is chosen before the parts are looked up, so that the lookups below find the
    // children of the frame shown.
    showFrame(this, languageFrame);
    background = findBackground();
    showFrame(background, color);
    wireSteps();
    tagTF = findLabel().field;
    putLabel(tagTF, myTitle, isArabic);
    yearTF = Obj::get<TextField>(QStringLiteral("year_txt"), this);
    monthTF = Obj::get<TextField>(QStringLiteral("month_txt"), this);
    dayTF = Obj::get<TextField>(QStringLiteral("day_txt"), this);
    const std::pair<TextField*, int> limits[] = {{yearTF, 4}, {monthTF, 2}, {dayTF, 2}};
    for (const auto& [box, most] : limits) {
        if (box == nullptr)
            continue;
        // These limits match the lengths at which boxChanged takes a box as full.
        box->engine().setMaxChars(most);
        box->addEventListener(Event::CHANGE, Callback::bind(this, &PopFieldDate::boxChanged));
    }
    returnKey = returnKey_.isNull() ? QStringLiteral("default") : returnKey_;
    onTypedFunction = onTypedFunction_;
    // This comes last because it builds the overlays, which take the boxes, the return key and the
    // typed callback set above.
    update(defaultDate);
    return *this;
}

void PopFieldDate::wireSteps()
{
    const struct {
        const char* name;
        int days, months, years;
    } buttons[] = {{"up_yea_mc", 0, 0, 1},  {"up_mon_mc", 0, 1, 0},  {"up_dat_mc", 1, 0, 0},
                   {"dw_yea_mc", 0, 0, -1}, {"dw_mon_mc", 0, -1, 0}, {"dw_dat_mc", -1, 0, 0}};
    for (const auto& button : buttons) {
        Clip* clip = Obj::get<Clip>(QString::fromLatin1(button.name), this);
        // The amounts are copied into the lambda, since the table is gone when a button is tapped.
        const int days = button.days, months = button.months, years = button.years;
        Obj::setButton(clip, [this, days, months, years] { step(days, months, years); });
    }
}

QDateTime PopFieldDate::dateOf(double year, double month, double day)
{
    if (std::isnan(year) || std::isnan(month) || std::isnan(day))
        return {};
    // A short year gets its century here, before the bands are tested: 99 becomes 1399 and is read
    // as Solar Hijri.
    if (year < 100)
        year += 1300;
    const bool shamsi = year >= firstShamsiYear && year <= lastShamsiYear;
    if (!shamsi && !(year >= firstMiladiYear && year <= lastMiladiYear))
        return {};
    // Day 31 passes for every month. In the Gregorian branch a day too many runs on into the next
    // month.
    if (!(month >= 1 && month <= 12 && day >= 1 && day <= 31))
        return {};
    const int y = int(std::trunc(year)), m = int(std::trunc(month)), d = int(std::trunc(day));
    // DateShamsi counts its months from 0, the boxes from 1.
    if (shamsi)
        return DateManager::DateShamsi::shamsiToMiladi(DateManager::DateShamsi(y, m - 1, d));
    return miladiDate(y, m, d);
}

QDateTime PopFieldDate::date() const
{
    return dateOf(readBox(yearTF), readBox(monthTF), readBox(dayTF));
}

QVariant PopFieldDate::data()
{
    const QDateTime typed = date();
    // An invalid date goes out as an empty variant, so that a caller can test for null without
    // knowing the type.
    return typed.isValid() ? QVariant(typed) : QVariant();
}

void PopFieldDate::update(const QVariant& value)
{
    // Only a variant that holds a QDateTime counts. A text or a plain QDate is not converted and
    // brings up the placeholders.
    const QDateTime given = value.typeId() == QMetaType::QDateTime ? value.toDateTime() : QDateTime();
    if (!given.isValid()) {
        writeBox(yearTF, isArabic ? QStringLiteral("سال") : QStringLiteral("yyyy"));
        writeBox(monthTF, isArabic ? QStringLiteral("ماه") : QStringLiteral("mm"));
        writeBox(dayTF, isArabic ? QStringLiteral("روز") : QStringLiteral("dd"));
        makeOverlays(true);
        return;
    }
    int year = 0, month = 0, day = 0;
    if (isArabic) {
        const auto shamsi = MyShamsi::miladiToShamsi(given);
        year = int(shamsi->fullYear);
        // MyShamsi counts months from 0, so one is added for display; step works on the raw month
        // and needs no such shift.
        month = int(shamsi->month()) + 1;
        day = int(shamsi->date);
    } else {
        // The day is taken in local time, as date() answers with local midnight; a UTC day could
        // be one off.
        const QDate local = given.toLocalTime().date();
        year = local.year();
        month = local.month();
        day = local.day();
    }
    writeBox(yearTF, QString::number(year));
    writeBox(monthTF, QString::number(month));
    writeBox(dayTF, QString::number(day));
    // The overlays are rebuilt after the boxes are written, this time with the placeholder flag
    // off.
    makeOverlays(false);
}

// Replaces all three overlays. A missing box gets a null overlay, which is why the other methods
// test for null before they use one.
void PopFieldDate::makeOverlays(bool placeholders)
{
    const auto overlayOn = [&](TextField* box, const QString& returnLabel, const Callback& done) {
        if (box == nullptr)
            return std::shared_ptr<FarsiInputCorrection>();
        return FarsiInputCorrection::setUp(box, QStringLiteral("number"), isArabic, true, placeholders, false, true,
                                           true, returnLabel, done);
    };
    const QString next = QStringLiteral("next");
    // The lambda looks up the month overlay when it is called, not now: it is built only further
    // down, and a later update replaces it.
    yearOverlay = overlayOn(yearTF, next, [this] {
        if (monthOverlay != nullptr)
            monthOverlay->activateKeyboard();
    });
    monthOverlay = overlayOn(monthTF, next, [this] {
        if (dayOverlay != nullptr)
            dayOverlay->activateKeyboard();
    });
    // The day box ends the chain, so it carries the caller's return key and callback in place of a
    // jump to a next box.
    dayOverlay = overlayOn(dayTF, returnKey, onTypedFunction);
}

void PopFieldDate::onEnterPressed(const Callback& func)
{
    if (dayOverlay != nullptr)
        dayOverlay->onEnterPressed(func);
}

void PopFieldDate::activateKeyBoard()
{
    if (yearOverlay != nullptr)
        yearOverlay->activateKeyboard();
}

void PopFieldDate::changeColor(unsigned colorFrame)
{
    showFrame(background, colorFrame);
}

// Moves the typed date by one unit. Nothing happens and no CHANGE is sent while the boxes hold no
// valid date.
void PopFieldDate::step(int days, int months, int years)
{
    const QDateTime typed = date();
    if (!typed.isValid())
        return;
    QDateTime next;
    if (days != 0) {
        // A day is the same step in both calendars, so the flag does not matter here.
        next = localMidnight(typed.toLocalTime().date().addDays(days));
    } else if (isArabic) {
        // Months and years are moved in the calendar shown, since a Solar Hijri month does not
        // begin with a Gregorian one.
        MyShamsi shamsi = *MyShamsi::miladiToShamsi(typed);
        shamsi.setMonth(shamsi.month() + months);
        shamsi.fullYear += years;
        next = MyShamsi::shamsiToMiladi(shamsi);
    } else {
        const QDate local = typed.toLocalTime().date();
        // miladiDate carries what overflows: December 2024 plus a month is January 2025, and 31
        // January 2024 plus a month is 2 March.
        next = miladiDate(local.year() + years, local.month() + months, local.day());
    }
    // The boxes are written before CHANGE goes out, so a listener that reads data() gets the new
    // date.
    update(next);
    dispatchEvent(Event(CHANGE));
}

void PopFieldDate::boxChanged(Event* event)
{
    // A box's change bubbles; the field sends its own.
    event->stopPropagation();
    // Only a box being edited counts as full. Text written into the others does not move the
    // keyboard.
    const auto filled = [](const std::shared_ptr<FarsiInputCorrection>& overlay, const TextField* box, int length) {
        return overlay != nullptr && overlay->editing && box->text().size() >= length;
    };
    if (filled(yearOverlay, yearTF, 4)) {
        // The full box gives up the keyboard before the next one asks for it.
        yearOverlay->closeKeyBoard();
        if (monthOverlay != nullptr)
            monthOverlay->activateKeyboard();
    } else if (filled(monthOverlay, monthTF, 2)) {
        monthOverlay->closeKeyBoard();
        if (dayOverlay != nullptr)
            dayOverlay->activateKeyboard();
    } else if (filled(dayOverlay, dayTF, 2)) {
        dayOverlay->closeKeyBoard();
        // The third box ends the entry here, so the typed callback runs, and it does so before the
        // CHANGE below.
        if (onTypedFunction)
            onTypedFunction();
    }
    // CHANGE follows every edit, also one that leaves the date incomplete; a listener must expect
    // null from data().
    dispatchEvent(Event(CHANGE));
}

} // namespace popForm
