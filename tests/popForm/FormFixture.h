#pragma once

#include "LogCapture.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/screens/Library.h"
#include "support/ManualRuntime.h"
#include "support/ScriptedTextInput.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <memory>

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

    // Records the events of some types on a dispatcher, in order. The record
    // outlives the recorder: fields still send events as the test ends.
    struct Recorder {
        std::shared_ptr<QStringList> record = std::make_shared<QStringList>();
        QStringList& seen = *record;
        void listen(platform::events::EventDispatcher& on, const QStringList& types)
        {
            for (const QString& type : types)
                on.addEventListener(type, [kept = record, type] { *kept << type; });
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

    // The native views the overlays make, scripted.
    ScriptedTextInputs inputs;
    platform::screens::Library library;
    LogCapture log;

private:
    platform::screens::Library* previous_ = nullptr;
};
