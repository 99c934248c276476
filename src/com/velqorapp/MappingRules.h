#pragma once

#include "platform/data/ModelClass.h"
#include "platform/data/Value.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <optional>
#include <vector>

// The rules by which JSON values fill the members of models, shared by the
// one-pass mapper and the value-tree mapper it falls back on: how the
// servers' date texts are read and written, how a value reads as the script
// runtime would read it, and what a member gets from a value, by what it
// holds now.
namespace com::velqorapp::mapping {

// A text member holding these around a number of milliseconds goes out in
// the servers' millisecond form "\/Date(...)\/".
inline const QString dateBeginMarker = QStringLiteral("__velqorDateBegin__(");
inline const QString dateEndMarker = QStringLiteral("__velqorDateEnd__)");

// Logs a mapping note, or keeps it while a capture is open on this thread.
void note(const QString& text);
class NoteCapture {
public:
    explicit NoteCapture(std::vector<QString>& into);
    ~NoteCapture();
    NoteCapture(const NoteCapture&) = delete;
    NoteCapture& operator=(const NoteCapture&) = delete;

private:
    std::vector<QString>* previous_;
};

// A server's date text ("\/Date(ms)\/" or the wire form) as a date; other
// values are left as they are.
void readDates(platform::data::Value& value, const QTimeZone& zone);
// Whether a text could be a server's date at all, cheaply: most cannot.
bool mayBeDate(QStringView text);
// Dates, and texts that are wholly the platform's date text, in the wire form.
void writeDates(platform::data::Value& value, const QTimeZone& zone);

QString scriptText(const platform::data::Value& value);
double realOf(const platform::data::Value& value);
quint32 wrapped32(const platform::data::Value& value);
qint64 whole64(const platform::data::Value& value);
bool booleanOf(const platform::data::Value& value);

// What a member holds now, which decides how it is filled.
enum class Holds { TypedList, PlainList, Date, Text, Scalar, Object };
Holds holdsOf(const QVariant& held, const platform::data::Member& declared);
QString classNameHeld(const QVariant& held);

// What happens to one member: it keeps its value, it is given a new one, or
// its declared kind cannot take the source value (a failed store).
struct Outcome {
    enum { Keep, Store, Fail } what = Keep;
    QVariant value;
};
Outcome outcomeFor(const QVariant& held, const platform::data::Member& declared, const QString& name,
                   const platform::data::Value& source);
void logFailedStore(const QVariant& held);

// Fills one member of a model instance, or every declared member of a model
// or plain object held in a variant, from a value tree.
void fillMember(void* instance, const platform::data::Member& declared, const platform::data::Value& source);
void fillObject(QVariant& object, const platform::data::Value& source);

platform::data::Member anyMember(const QString& name);
// The target of a mapping as the member of a wrapper, so that the rules apply
// to the target itself first.
platform::data::Member memberHolding(const QVariant& target);

} // namespace com::velqorapp::mapping
