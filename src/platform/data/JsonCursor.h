#pragma once

#include "platform/data/Json.h"
#include "platform/data/Value.h"

#include <QString>
#include <QStringView>

#include <utility>

namespace platform::data {

// The escapes that stand for one unit: the letter after the backslash and
// the unit it stands for ("\/" is read too but never written).
inline constexpr std::pair<char16_t, char16_t> jsonShortEscapes[] = {
    {u'"', u'"'}, {u'\\', u'\\'}, {u'b', u'\b'}, {u'f', u'\f'}, {u'n', u'\n'}, {u'r', u'\r'}, {u't', u'\t'}};

// Reads JSON text one value at a time, for a reader that decides value by
// value what to keep: walk into an object or an array, take a text or a
// number, build a value tree of one part, or pass over a part unread. The
// grammar, the depth limit and the errors (message and offset) are
// Json::parse's, whatever is kept. After the first error every call fails.
//
// An object is read as
//     if (cursor.openObject()) while (cursor.nextMember(name)) { read the member's value }
// and an array with openArray() and nextItem(); either loop ends at the
// closing bracket or at an error (failed() tells which).
class JsonCursor {
public:
    enum class Kind { Object, Array, Text, Number, Literal };

    explicit JsonCursor(QStringView text);

    // What the value at the cursor is, by its first character (a number or
    // something that is no value at all: Number). False past the depth limit.
    bool kindAhead(Kind& kind);

    bool openObject();
    // The next member's name, the cursor then at its value; false at the end.
    // The view lasts until the next call.
    bool nextMember(QStringView& name);
    bool openArray();
    bool nextItem();

    bool readText(QString& out);
    // A number, true, false or null as a value.
    bool readScalar(Value& out);
    // The whole value, each part given to the hook once complete (the
    // innermost first).
    bool readValue(Value& out, const Json::Hook& hook = {});
    bool skipValue();
    // Only blanks after the document's value.
    bool finish();

    bool failed() const { return failed_; }
    Json::Error error() const { return {at_, message_}; }

private:
    bool fail(const char16_t* message);
    bool atEnd() const { return at_ >= text_.size(); }
    char16_t peek() const { return atEnd() ? 0 : text_[at_].unicode(); }
    // Compact answers have no blanks between tokens: that case is decided here.
    void skipSpace()
    {
        if (at_ < text_.size() && text_[at_].unicode() > u' ')
            return;
        skipBlanks();
    }
    void skipBlanks();
    bool startValue();
    bool literal(QStringView word);
    bool hexUnit(char16_t& unit);
    // A text at the cursor: a view of the text itself when it has no
    // escapes, else the unescaped text in `scratch` and a view of it.
    bool text(QStringView& out, QString& scratch);
    bool number(Value& out);
    bool open(char16_t bracket);
    bool next(char16_t close, const char16_t* expected);

    QStringView text_;
    qsizetype at_ = 0;
    int depth_ = 0;
    bool first_ = false;
    bool closed_ = false;
    bool failed_ = false;
    QString message_;
    QString name_;
};

}  // namespace platform::data
