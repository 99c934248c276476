/*
 * Tests a postal code by its form alone; whether its prefix is known is not looked at here.
 */
#include "post/utility/PostalCodeValidator.h"

#include "com/velqorapp/StringFunctions.h"

namespace post::utility {

bool PostalCodeValidator::validatorCheker(const QString& PostalCode, bool isNullOrEmpty)
{
    if (PostalCode.isEmpty())
        return isNullOrEmpty;
    return com::velqorapp::StringFunctions::readsAsNumber(PostalCode) && PostalCode.size() == 10;
}

} // namespace post::utility
