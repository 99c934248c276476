#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

namespace platform::runtime {

// An error object that keeps the stack text of the place it was made.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    explicit Error(const char* message) : Error(std::string(message)) {}
    explicit Error(const QString& message) : Error(message.toStdString()) {}

    const QString& stack() const { return stack_; }

private:
    QString stack_;
};

// The calls that lead to the caller, one per line, innermost first.
QString stackText(int skip = 0);

// What was thrown, as the uncaught-error hook reports it.
struct ThrownValue {
    QString message;
    QString stack;
    // An exception object, as opposed to a plain thrown text or value.
    bool isError;
};
ThrownValue describe(std::exception_ptr thrown);

}  // namespace platform::runtime
