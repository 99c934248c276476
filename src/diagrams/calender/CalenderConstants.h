#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

namespace diagrams::calender {

// A weekday's full name and its one-letter short form.
struct DayNamesModel
{
    DayNamesModel(QString longName, QString shortName);
    QString longName;
    QString shortName;
};

// The Persian names of the weekdays and months.
class CalenderConstants
{
public:
    // Saturday first, indexed by the weekday of MyShamsi.
    static const QStringList dayNames;
    static const QList<DayNamesModel> dayNames2;
    // Sunday first, indexed by the Gregorian weekday.
    static const QStringList dayNamesMiladi;
    static const QStringList monthNames;

    // The Persian weekday name of a date's local day; null for none.
    static QString getDayNameFarsi(const QDateTime& date,
                                   const QTimeZone& zone = QTimeZone::systemTimeZone());
    // A light colour (0xRRGGBB) that stays the same for the same seed.
    static quint32 generateColor(const QString& seed);

    // The look of a month calendar: a grid of day boxes under a title row of
    // weekday names, Fridays and today set apart. Colours are 0xRRGGBB.
    static inline bool Debug_instantShow = true;
    static inline bool maskAvailable = true;
    static inline double padding = 1;
    static inline double maskPadding = 5;
    static inline double maskPaddingT = 20;
    static inline double ellipse = 5;
    static inline QString Font_title = QStringLiteral("B Yekan Bold");
    static inline QString Font_boxNames = QStringLiteral("B Yekan");
    static inline QString Font_contents_name = QStringLiteral("B Yekan");
    static inline quint32 Color_boxBackGround = 0xFFFFFF;
    static inline quint32 Color_boxBackGround_friday = 0x555555;
    static inline quint32 Color_boxBackGround_currentDay = 0xF46E31;
    static inline quint32 ColorLine_currentDay = 0xF46E31;
    static inline quint32 Color_TitleText = 0;
    static inline quint32 Color_boxNames = 0;
    static inline quint32 Color_boxNames_friday = 0;
    static inline quint32 Color_boxNames_currentDay = 0;
    static inline quint32 Color_content_text = 0x222222;
    static inline double Font_size_contents = 20;
    static inline double LineSpacing_content_box = -8;
    static inline double Font_size_titles = 25;
    static inline double Font_size_dates = 17;
    static inline double dayNameTitle = 0;
};

} // namespace diagrams::calender
