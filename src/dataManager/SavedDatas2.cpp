/*
 * Passes static calls on to one run object, created by the first call that needs it and dropped by
 * close. The run, table title and folder live in one shared state, so a title or folder chosen
 * before set-up is used when the run is made.
 */
#include "dataManager/SavedDatas2.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "dataManager/SavedDatas2Run.h"
#include "platform/files/Folders.h"

#include <QRegularExpression>

#include <memory>

namespace {

struct State {
    std::unique_ptr<SavedDatas2Run> run;
    QString tableTitle;
    QString storageFolder;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void SavedDatas2::save(const QString& id, const QVariant& data) { run().save(id, data); }

QVariant SavedDatas2::load(const QString& id, const std::optional<QDateTime>& lastAcceptableDate)
{
    // Without a date the limit stays empty, and the run accepts a value of any age.
    std::optional<qint64> limit;
    if (lastAcceptableDate)
        limit = lastAcceptableDate->toMSecsSinceEpoch();
    const auto found = run().load(id, limit);
    if (!found)
        return {};
    savedDate = found->date;
    return found->data;
}

QVariant SavedDatas2::loadIfNewer(const QString& id, const std::optional<QDateTime>& lastDate)
{
    return load(id, lastDate);
}

void SavedDatas2::setUp(bool checkTable)
{
    // A newly made run creates its table itself, so checkTable matters only for a run that already
    // exists.
    if (!state().run)
        state().run = std::make_unique<SavedDatas2Run>(storageFolder(), DevicePrefrence::DeviceUniqueId(), tableName());
    else if (checkTable)
        state().run->checkTable();
}

void SavedDatas2::clear() { run().clear(); }

void SavedDatas2::setTableName(const QString& tableNameTitle)
{
    // The title becomes part of the SQL text, where a table name cannot be a bound parameter. An
    // empty title passes and gives the base name.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]*$"));
    if (!plainName.match(tableNameTitle).hasMatch()) {
        TamriskLogger::log("SavedData2 refuses the table name title : ", tableNameTitle);
        return;
    }
    state().tableTitle = tableNameTitle;
    TamriskLogger::log("new table name is : ", tableName());
    if (state().run)
        state().run->setTableName(tableName());
    setUp();
}

QByteArray SavedDatas2::encryptionKey(const QString& deviceId)
{
    QByteArray key;
    const QList<uint> characters = deviceId.toUcs4();
    // The id "abc" gives "abcabcabcabcabca". The empty test stops the loop before the modulo could
    // divide by zero.
    for (qsizetype i = 0; !characters.isEmpty() && key.size() < 16; i = (i + 1) % characters.size()) {
        const char32_t character = characters[i];
        key += QString::fromUcs4(&character, 1).toUtf8();
    }
    return key;
}

void SavedDatas2::setStorageFolder(const QString& folder)
{
    // An existing run keeps the folder it was made with, so it must end before the new one can
    // take effect.
    close();
    state().storageFolder = folder;
}

void SavedDatas2::close() { state().run.reset(); }

SavedDatas2Run& SavedDatas2::run()
{
    setUp();
    return *state().run;
}

QString SavedDatas2::storageFolder()
{
    return state().storageFolder.isEmpty() ? platform::files::Folders::storage() : state().storageFolder;
}

QString SavedDatas2::tableName() { return tableBaseName + state().tableTitle; }
