#include "FuzzInput.h"
#include "platform/screens/Library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startGuiApplication();
    return 0;
}

// A screen file is taken or refused; every symbol taken builds or throws a
// layout fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::screens::Library library;
    if (!library.add(fuzz::bytes(data, size), "fuzz.xml"))
        return 0;
    for (const QString& name : library.symbolNames()) {
        try {
            library.create(name);
        } catch (const QString&) {
        }
    }
    return 0;
}
