#pragma once

#include "LogCapture.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <QCoreApplication>
#include <QStringList>

// The form fields on the manual clock, built from the shipped screens and the
// test's own symbols.
class FormTest : public ManualRuntimeTest
{
protected:
    FormTest() : library(QCoreApplication::applicationDirPath() + QStringLiteral("/Data"))
    {
        previous_ = platform::screens::Library::setActive(&library);
    }
    ~FormTest() override
    {
        stage().removeChildren();
        platform::screens::Library::setActive(previous_);
    }

    template <class T>
    T& placed(const QString& symbol)
    {
        const auto clip = library.create(symbol);
        stage().addChild(clip);
        return *qobject_cast<T*>(clip.get());
    }

    // Counts the events of some types on a dispatcher, in order.
    struct Recorder {
        QStringList seen;
        void listen(platform::events::EventDispatcher& on, const QStringList& types)
        {
            for (const QString& type : types)
                on.addEventListener(type, [this, type] { seen << type; });
        }
    };

    bool logged(const QString& part) const { return !log.captured().filter(part).isEmpty(); }

    platform::screens::Library library;
    LogCapture log;

private:
    platform::screens::Library* previous_ = nullptr;
};
