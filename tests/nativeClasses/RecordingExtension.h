#pragma once

#include "platform/system/NativeExtensions.h"

#include <QHash>
#include <QList>
#include <functional>
#include <QString>

#include <memory>
#include <utility>

// A native extension that answers from a table and records every call, with
// the moment (the runtime's clock) it was made.
class RecordingExtension : public platform::system::NativeExtension {
public:
    struct Call {
        QString function;
        platform::data::Value::Array arguments;
        qint64 at;
    };

    QHash<QString, platform::data::Value> answers;
    QList<Call> calls;
    std::function<qint64()> now = [] { return qint64(0); };

    platform::data::Value call(const QString& function, const platform::data::Value::Array& arguments) override
    {
        calls.append({function, arguments, now()});
        return answers.value(function);
    }

    QList<Call> callsOf(const QString& function) const
    {
        QList<Call> found;
        for (const Call& c : calls)
            if (c.function == function)
                found.append(c);
        return found;
    }

    // Installs a supported fake under the class name for the life of the holder.
    static std::shared_ptr<RecordingExtension> installAs(const QString& className)
    {
        auto fake = std::make_shared<RecordingExtension>();
        fake->answers.insert(QStringLiteral("isSupported"), true);
        platform::system::NativeExtensions::install(className, fake);
        return fake;
    }
};
