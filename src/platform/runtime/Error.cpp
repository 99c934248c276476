/*
 * Turns thrown values and call stacks into text for error reports. An Error captures its stack
 * text while it is being constructed, since the frames are gone once the exception has unwound
 * them. describe later takes a caught exception apart, and only for an Error does it have a stack
 * to hand on.
 */
#include "platform/runtime/Error.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace platform::runtime {

namespace {

// "module(mangled+0x12) [0x...]" with the name demangled when there is one.
QString readable(const char* symbol)
{
    const std::string s(symbol);
    const auto open = s.find('(');
    const auto plus = s.find('+', open == std::string::npos ? 0 : open);
    // Without a name between the bracket and the plus sign there is nothing to demangle.
    // "app(_Z3foov+0x1a)" has open 3 and plus 11, so seven characters are cut out and the result
    // is "app(foo()+0x1a)".
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return QString::fromStdString(s);
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !name)
        return QString::fromStdString(s);
    return QString::fromStdString(s.substr(0, open + 1) + name.get() + s.substr(plus));
}

}  // namespace

QString stackText(int skip)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    QString text;
    // Frame 0 is stackText itself. A failed symbol look-up gives an empty text, and calls beyond
    // the 64 frames are cut off.
    for (int i = 1 + skip; i < count && symbols; ++i) {
        text += QStringLiteral("\tat ") + readable(symbols.get()[i]);
        if (i + 1 < count)
            text += QLatin1Char('\n');
    }
    return text;
}

// Skips one more frame, the constructor's own.
Error::Error(const std::string& message) : std::runtime_error(message), stack_(stackText(1)) {}

ThrownValue describe(std::exception_ptr thrown)
{
    try {
        // Error must be caught before std::exception, its base, or its stack would be lost.
        std::rethrow_exception(thrown);
    } catch (const Error& e) {
        return {QString::fromStdString(e.what()), e.stack(), true};
    } catch (const std::exception& e) {
        return {QString::fromStdString(e.what()), QString(), true};
    } catch (const QString& text) {
        return {text, QString(), false};
    } catch (const std::string& text) {
        return {QString::fromStdString(text), QString(), false};
    } catch (const char* text) {
        return {QString::fromUtf8(text), QString(), false};
    } catch (...) {
        return {QStringLiteral("unknown thrown value"), QString(), false};
    }
}

}  // namespace platform::runtime
