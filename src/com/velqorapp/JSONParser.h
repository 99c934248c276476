#pragma once

#include "platform/data/Value.h"

#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <stdexcept>

namespace com::velqorapp {

// Moves data between JSON text and typed models (gadgets registered with
// platform::data::ModelClass). The target drives the mapping: only members it
// declares are filled, a member the JSON does not name keeps its value, and
// how a member is filled depends on what it holds now. The servers' date
// texts become dates while reading; dates go out as "YYYY-MM-DDThh:mm:ss"
// with the device's offset.
class JSONParser
{
public:
    JSONParser() = delete;

    // Text that is not JSON; the target of parse() is then untouched.
    class NotJSON : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Fills the target (a model, a typed list or a plain list held in the
    // variant) in place and returns it. Throws NotJSON.
    static QVariant& parse(const QString& json, QVariant& target);
    // The same with dates read in the zone given: off the application's
    // thread, the device's zone is looked up by that thread and handed over.
    static QVariant& parse(const QString& json, QVariant& target, const QTimeZone& zone);
    template <class Model>
    static Model& parse(const QString& json, Model& target)
    {
        QVariant held = QVariant::fromValue(target);
        parse(json, held);
        target = held.value<Model>();
        return target;
    }

    static QString stringify(const QVariant& object);
    // The same into a text made room for once: for a text of megabytes,
    // growing it step by step costs more than the writing.
    static QString stringify(const QVariant& object, qsizetype expectedSize);
    template <class Model>
    static QString stringify(const Model& object)
    {
        return stringify(QVariant::fromValue(object));
    }

    // A new instance of the model's class, written and read back: only what
    // stringify writes is copied, and dates keep whole seconds.
    static QVariant makeCopy(const QVariant& model);
    template <class Model>
    static Model makeCopy(const Model& model)
    {
        return makeCopy(QVariant::fromValue(model)).template value<Model>();
    }

    // Fills the target from the members of the source (an object's members,
    // an array's positions "0", "1", ...) by the same rules as parse.
    static void parsParams(const platform::data::Value& source, QVariant& target);
};

} // namespace com::velqorapp
