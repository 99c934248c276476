#pragma once

#include "platform/events/Event.h"

#include <QStringList>

namespace platform::events {

// The application was called, at start or through its URI scheme, with arguments.
class InvokeEvent : public Event {
public:
    static inline const QString INVOKE = QStringLiteral("invoke");

    explicit InvokeEvent(QStringList arguments)
        : Event(INVOKE), arguments_(std::move(arguments))
    {
    }
    const QStringList& arguments() const { return arguments_; }

private:
    QStringList arguments_;
};

// An error that no code caught: thrown by a listener, a timer or a frame tick.
// `isError` tells an error object (an exception) from another thrown value
// (a plain text); `stack` is the stack text, empty when none is known.
class UncaughtErrorEvent : public Event {
public:
    static inline const QString UNCAUGHT_ERROR = QStringLiteral("uncaughtError");

    UncaughtErrorEvent(QString message, QString stack, bool isError)
        : Event(UNCAUGHT_ERROR, false, true),
          message_(std::move(message)), stack_(std::move(stack)), isError_(isError)
    {
    }
    const QString& message() const { return message_; }
    const QString& stack() const { return stack_; }
    bool isError() const { return isError_; }

private:
    QString message_;
    QString stack_;
    bool isError_;
};

}  // namespace platform::events
