#pragma once

namespace popForm {

// The kinds of dialog field. The field list stores the plain numbers; the
// object form (one kind in `type`) exists for callers that pass a kind around.
class PopMenuFieldTypes
{
public:
    static constexpr unsigned STRING = 0;
    static constexpr unsigned DATE = 1;
    static constexpr unsigned TIME = 2;
    // A text field tapped as a whole; the tap is reported.
    static constexpr unsigned CLICK = 3;
    // A text field on the number keyboard answering the cleaned phone number.
    static constexpr unsigned PHONE = 4;
    // A text field stepping to its next option on each tap.
    static constexpr unsigned RadioButton = 5;
    static constexpr unsigned BOOLEAN = 6;

    explicit PopMenuFieldTypes(unsigned myType = STRING) : type(myType) {}

    static PopMenuFieldTypes stringType() { return PopMenuFieldTypes(STRING); }
    static PopMenuFieldTypes dateType() { return PopMenuFieldTypes(DATE); }
    static PopMenuFieldTypes timeType() { return PopMenuFieldTypes(TIME); }

    unsigned type;
};

} // namespace popForm
