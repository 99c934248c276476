#include "FuzzInput.h"
#include "platform/text/HtmlReader.h"
#include "platform/text/HtmlWriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startGuiApplication();
    return 0;
}

// Whatever the reader makes of a text, the writer's form of it reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::text;
    const TextDocument document = readHtml(fuzz::text(data, size), TextFormat());
    readHtml(writeHtml(document, TextFormat()), TextFormat());
    return 0;
}
