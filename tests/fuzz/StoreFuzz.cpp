/*
 * Hands the fuzz bytes to the store decoder without copying them, and encodes only what decoded.
 */
#include "FuzzInput.h"
#include "platform/storage/StoreFormat.h"

// Whatever reads is written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using platform::storage::StoreFormat;
    if (const auto entries = StoreFormat::decode(fuzz::bytes(data, size)))
        StoreFormat::encode(*entries);
    return 0;
}
