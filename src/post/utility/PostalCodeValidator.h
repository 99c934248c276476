#pragma once

#include <QString>

namespace post::utility {

// The form test of a postal code before it is saved or looked up.
class PostalCodeValidator
{
public:
    PostalCodeValidator() = delete;

    // A null or empty code gives isNullOrEmpty; any other is valid when it is
    // exactly ten characters that read as a number.
    static bool validatorCheker(const QString& PostalCode, bool isNullOrEmpty = false);
};

} // namespace post::utility
