#pragma once

#include <QString>

// Iranian phone numbers in the international form that begins "0098".
class PhoneNumberEditor
{
public:
    PhoneNumberEditor() = delete;

    // The number as "0098" and the national number, a foreign number that
    // begins "00" as typed, or the text "false" for anything it cannot accept.
    static QString clearPhoneNumber(const QString& typed);
    // "09" and the last nine characters; "" when there are fewer than nine.
    static QString IranMobile(const QString& number);
    // Hands the number to the system dialler.
    static void call(const QString& number);
};
