#pragma once

namespace popForm {

// The dialog's kind: the frame its icon clip shows. The sound id is carried
// for the art and not played.
class PopMenuTypes
{
public:
    explicit PopMenuTypes(unsigned kind) : type(kind), frame(kind), soundID(kind) {}

    // A new object each time, so that no caller can change the kind of another.
    static PopMenuTypes DEFAULT() { return PopMenuTypes(1); }
    static PopMenuTypes CAUTION() { return PopMenuTypes(2); }

    unsigned type;
    unsigned frame;
    unsigned soundID;
};

} // namespace popForm
