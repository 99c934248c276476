/*
 * Parses raw fuzz bytes as XML and discards the result.
 */
#include "FuzzInput.h"
#include "platform/data/XmlElement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::data::XmlElement::parse(fuzz::bytes(data, size));
    return 0;
}
