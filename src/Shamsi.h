#pragma once

// Day-count arithmetic between the Gregorian and the Solar Hijri calendars on
// plain year, month (1 to 12) and day numbers. Both directions count days from
// Gregorian 1600-03-20, which is Solar Hijri 979/1/1; the Solar Hijri year Y has
// 366 days exactly when (Y - 979) mod 33 is one of 0, 4, ..., 28.
//
// A day beyond its month's length counts on into the following months, and a
// month outside 1 to 12 into the neighbouring years. Pure arithmetic: no
// allocation, no failure.
class Shamsi
{
public:
    struct YearMonthDay
    {
        int year = 0;
        int month = 0;
        int day = 0;
        friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
    };

    static YearMonthDay MiladiToShamsi(int year, int month, int day) noexcept;
    static YearMonthDay ShamsiToMiladi(int year, int month, int day) noexcept;
};
