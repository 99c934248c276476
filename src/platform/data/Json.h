#pragma once

#include "platform/data/Value.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace platform::data {

// JSON text to a value tree and back, in one pass each way. A hook sees every
// value at every depth and may replace it in place: while reading, each value
// once it is complete (the innermost first, the whole tree last); while
// writing, each value before it is written (the outermost first).
class Json {
public:
    using Hook = std::function<void(Value& value)>;

    struct Error {
        qsizetype offset = 0; // in 16-bit units from the start of the text
        QString message;
    };

    // Integers that fit in 64 bits stay integers; other numbers are doubles.
    // Nothing but white space may follow the value. Nesting deeper than
    // maxDepth is refused rather than risking the stack on hostile input.
    static std::optional<Value> parse(QStringView text, const Hook& hook = {}, Error* error = nullptr);

    // Compact text without blanks. Doubles are written in ECMAScript's
    // shortest form (not-a-number and the infinities as null), dates in the
    // platform's date text form, unpaired surrogates as \u escapes.
    static QString write(const Value& value, const Hook& hook = {});
    // A text as written, quoted and escaped, added to `out`.
    static void writeText(QStringView text, QString& out);

    static constexpr int maxDepth = 512;
};

} // namespace platform::data
