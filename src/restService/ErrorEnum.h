/*
 * Named qint32 codes that fit a plain integer field such as RestEvent::errorCode, whose default of
 * 0 equals noError. Zero means no error, 1 to 11 are the positive error codes and -1 to -3 the
 * negative ones.
 */
#pragma once

#include <QtGlobal>

namespace restService {

// The error codes of the older REST layer.
struct ErrorEnum {
    static constexpr qint32 noError = 0;
    static constexpr qint32 SignInFailed = 1;
    static constexpr qint32 MemberIsDisabled = 2;
    static constexpr qint32 UserIsNotAuthorized = 3;
    static constexpr qint32 UserIsNotAuthenticated = 4;
    static constexpr qint32 PasswordIsNotConfirmedCorrectly = 5;
    static constexpr qint32 CurrentPasswordIsWrong = 6;
    static constexpr qint32 RequiredFieldsIsEmpty = 7;
    static constexpr qint32 UsernameIsDuplicated = 8;
    static constexpr qint32 DeviceIsNotAuthenticated = 9;
    static constexpr qint32 EmailIsNotValid = 10;
    static constexpr qint32 MobileIsNotValid = 11;
    // The negative codes keep clear of the positive run, so a new code above 11 cannot collide
    // with them.
    static constexpr qint32 ConnectionError = -1;
    static constexpr qint32 JsonParsProblem = -2;
    static constexpr qint32 BinaryError = -3;
};

} // namespace restService
