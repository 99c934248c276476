/*
 * Turns fuzz bytes into text for the JSON parser; refused text skips the writer.
 */
#include "FuzzInput.h"
#include "platform/data/Json.h"

// Whatever reads is written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const auto value = platform::data::Json::parse(fuzz::text(data, size)))
        platform::data::Json::write(*value);
    return 0;
}
