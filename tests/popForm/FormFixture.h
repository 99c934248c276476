#pragma once

#include "LogCapture.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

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

    // What the input overlay shows over a model field: its display copy, the
    // field beside it at the same place.
    static QString shownOver(const platform::display::TextField* model)
    {
        for (const auto& child : model->parent()->children()) {
            const auto* copy = qobject_cast<const platform::display::TextField*>(child.get());
            if (copy != nullptr && copy != model && copy->x() == model->x() && copy->y() == model->y())
                return copy->text();
        }
        return QString();
    }
    // Shaped Persian: every character a presentation form.
    static bool shapedPersian(const QString& text)
    {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xFB50; });
    }

    bool logged(const QString& part) const { return !log.captured().filter(part).isEmpty(); }

    platform::screens::Library library;
    LogCapture log;

private:
    platform::screens::Library* previous_ = nullptr;
};
