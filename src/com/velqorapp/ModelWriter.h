#pragma once

#include "platform/data/ModelClass.h"

#include <QString>
#include <QTimeZone>
#include <QVariant>

namespace com::velqorapp {

// Writes models, typed lists and plain values as JSON text straight from the
// instances, member by member in the order of their names, as a value tree
// of their plain copy would be written: texts that are wholly the platform's
// date text and dates go out in the servers' wire form with the device's
// offset, members that hold nothing as null.
class ModelWriter {
public:
    explicit ModelWriter(const QTimeZone& zone) : zone_(zone) {}

    void write(const QVariant& value, QString& out) const;

private:
    void writeModel(const void* instance, const platform::data::ModelClass& cls, QString& out) const;
    void writeMember(const void* instance, const platform::data::Member& member, QString& out) const;
    void writeList(const void* list, QMetaType listType, QString& out) const;
    void writeText(const QString& text, QString& out) const;
    void writeDate(const QDateTime& date, QString& out) const;

    QTimeZone zone_;
};

}  // namespace com::velqorapp
