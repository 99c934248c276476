/*
 * Builds the lookup forms for four documents out of data. Each constructor passes LookupForm a
 * Design: a table of fields, and one or more requests that tie a button's name to a function
 * loading a service call. That function receives the entered texts by index in the table's order,
 * so reordering the fields means changing the indexes too.
 */
#include "post/ui/pages/DocumentForms.h"

#include "platform/runtime/ClassRegistry.h"
#include "post/webservice/service/get_CarDoc.h"
#include "post/webservice/service/get_MotorDoc.h"
#include "post/webservice/service/get_NezamVazife.h"
#include "post/webservice/service/get_licence.h"

namespace post::ui::pages {

using namespace post::webservice::service;

PLATFORM_REGISTER_CLASS(post::ui::pages::GetCarCard)
PLATFORM_REGISTER_CLASS(post::ui::pages::GetMotorDoc)
PLATFORM_REGISTER_CLASS(post::ui::pages::GetLicence)
PLATFORM_REGISTER_CLASS(post::ui::pages::GetNezamVazife)

namespace {

const QString number = QStringLiteral("number");

// The plate's fields in the table's order: two-digit serial, three-digit
// serial, letter, city code.
LookupForm::Design carCard()
{
    // Returns a loader with the flag captured by value, so it outlives this function. The service
    // takes the city code before the letter, hence texts[3] ahead of texts[2]: serials 12 and 345,
    // letter B and city 67 load as 12, 345, 67, B and the flag.
    const auto plate = [](const QString& flag) {
        return [flag](get_CarDoc& caller, const QStringList& texts) {
            caller.load(texts[0], texts[1], texts[3], texts[2], flag);
        };
    };
    // Two buttons share the same four fields and differ only in the flag they send.
    return {{{"serialCode1_mc", "سریال دو رقمی:", number, 2},
             {"serialCode2_mc", "سریال سه رقمی:", number, 3},
             {"letter_mc", "حرف پلاک:", "default", 1},
             {"irCode_mc", "کد شهر:", number, 2}},
            {LookupForm::request<get_CarDoc>("sendRequest1_mc", plate("C")),
             LookupForm::request<get_CarDoc>("sendRequest2_mc", plate("S"))}};
}

LookupForm::Design motorDoc()
{
    return {{{"serialCode_mc", "شماره پلاک:", number, 5}, {"irCode_mc", "کد شهر:", number, 3}},
            {LookupForm::request<get_MotorDoc>(
                "sendRequest_mc", [](get_MotorDoc& caller, const QStringList& texts) { caller.load(texts[0], texts[1]); })}};
}

// The licence and conscription forms have the same field and button, so only the service class
// varies; it must offer a load() that takes one text.
template <class Caller>
LookupForm::Design byNationalCode()
{
    return {{{"NationalCode_mc", "کد ملی:", number, 10}},
            {LookupForm::request<Caller>("sendRequest_mc",
                                         [](Caller& caller, const QStringList& texts) { caller.load(texts[0]); })}};
}

} // namespace

GetCarCard::GetCarCard() : LookupForm(carCard()) {}

GetMotorDoc::GetMotorDoc() : LookupForm(motorDoc()) {}

GetLicence::GetLicence() : LookupForm(byNationalCode<get_licence>()) {}

GetNezamVazife::GetNezamVazife() : LookupForm(byNationalCode<get_NezamVazife>()) {}

} // namespace post::ui::pages
