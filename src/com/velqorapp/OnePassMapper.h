#pragma once

#include "platform/data/Json.h"
#include "platform/data/JsonCursor.h"
#include "platform/data/ModelClass.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>
#include <QVariant>

#include <array>
#include <list>
#include <unordered_map>
#include <vector>

namespace com::velqorapp {

// Maps JSON text onto a model or a typed list while reading it: each member
// the text names is looked up in its class's member table and written into
// the instance, list items are made in place, and what no member takes is
// passed over unread. Numbers, texts and booleans go into members of known
// kinds without a value tree or a variant; any other member is filled from a
// value tree of its own part by the value-tree rules, so every member ends
// as the value-tree mapper would leave it. The mapping notes are logged in
// the order of the member names, as that mapper logs them, and only once
// the whole text has been read as JSON; until then the target is untouched.
//
// Two texts go the value-tree way instead: a target that is neither a model
// nor a typed list given its own kind of value, and an object that names a
// member twice (where the last one counts).
class OnePassMapper {
public:
    enum class Result { Mapped, NotJSON, TreeWay };

    OnePassMapper(QStringView text, const QTimeZone& zone);
    Result map(QVariant& target);
    platform::data::Json::Error error() const { return cursor_.error(); }

private:
    using Kind = platform::data::JsonCursor::Kind;
    struct Step {
        QStringView name;
        qsizetype index = -1;
    };
    struct Note {
        std::vector<Step> path;
        QString text;
    };

    bool mapModel(void* instance, const platform::data::ModelClass& cls);
    bool mapMember(void* instance, const platform::data::Member& member);
    bool mapScalar(void* instance, const platform::data::Member& member);
    bool mapList(void* list, const platform::data::ListAccess& access, const platform::data::ModelClass& element);
    bool mapByTree(void* instance, const platform::data::Member& member);
    bool readSource(platform::data::Value& source);
    void readDate(platform::data::Value& source);

    void enter(QStringView name);
    void enter(qsizetype index);
    void leave();
    void keepNotes()
    {
        if (!captured_.empty())
            tagNotes();
    }
    void tagNotes();
    void logNotes();

    QStringView text_;
    platform::data::JsonCursor cursor_;
    QTimeZone zone_;
    platform::data::Json::Hook revive_;
    bool treeWay_ = false;
    std::vector<Step> path_;
    // Names with escapes, kept for the notes' paths (a list keeps its strings' text in place).
    std::list<QString> owned_;
    std::vector<QString> captured_;
    std::vector<Note> notes_;
    std::unordered_map<const QMetaObject*, std::vector<const platform::data::Member*>> orders_;
    struct KeptDate {
        QString text;
        QDateTime date;
    };
    std::array<KeptDate, 8> dates_;
    std::size_t nextKept_ = 0;
};

}  // namespace com::velqorapp
