#include "dataManager/SavedDatas2Run.h"

#include "TamriskLogger.h"
#include "dataManager/SavedDatas2.h"
#include "platform/runtime/Timer.h"

using platform::sql::Error;
using platform::sql::OpenOptions;
using platform::sql::Statement;

SavedDatas2Run::SavedDatas2Run(const QString& storageFolder, const QString& deviceId, const QString& tableName)
    : files_(storageFolder), tableName_(tableName)
{
    joining_.setSingleShot(true);
    joining_.setInterval(joinMs);
    QObject::connect(&joining_, &QTimer::timeout, &joining_, [this] { writeQueue(); });
    options_.key = SavedDatas2::encryptionKey(deviceId);
    if (options_.key.isEmpty()) {
        TamriskLogger::log("SavedData2 has no device id to make its key of: this run keeps its saves in memory only");
        return;
    }
    // Opening an encrypted file derives its key, tens of milliseconds of
    // work: the read file is opened on a worker, and the first call that needs
    // it waits for what is left of that.
    const qint64 startedAt = platform::runtime::epochTime();
    notesWait_ = true;
    opening_ = std::async(std::launch::async, [this, startedAt] {
        if (!openReadFile(startedAt))
            return false;
        createTable();
        return true;
    });
}

SavedDatas2Run::~SavedDatas2Run()
{
    if (opening_.valid())
        opening_.wait();
    // The writing thread finishes what it was given before it ends.
    if (joining_.isActive())
        writeQueue();
}

void SavedDatas2Run::awaitFiles()
{
    if (!opening_.valid())
        return;
    const bool opened = opening_.get();
    notesWait_ = false;
    // The worker's notes go to the log from here, in the order it made them.
    for (const auto& note : openingNotes_)
        note();
    openingNotes_.clear();
    if (opened)
        openWriteFile(options_);
}

void SavedDatas2Run::save(const QString& id, const QVariant& data)
{
    awaitFiles();
    TamriskLogger::log("Save !!");
    asyncQue_.append(SavedDataQueeItem(id, data, platform::runtime::epochTime()));
    if (writing_ || !writeOpen_) {
        TamriskLogger::log("**Async db is bussy right now ...");
        return;
    }
    if (!joining_.isActive())
        joining_.start();
}

std::optional<SavedDataQueeItem> SavedDatas2Run::load(const QString& id, std::optional<qint64> lastAcceptableDate)
{
    awaitFiles();
    for (auto item = asyncQue_.crbegin(); item != asyncQue_.crend(); ++item)
        if (item->id == id)
            return *item;
    if (const auto saved = asyncSaved_.constFind(id); saved != asyncSaved_.cend()) {
        if (!lastAcceptableDate || saved->date > *lastAcceptableDate)
            return *saved;
        return std::nullopt;
    }
    if (!read_.isOpen())
        return std::nullopt;

    Statement query(QStringLiteral("select VALUE, DATE from %1 where ID = ?").arg(tableName_), {id});
    if (lastAcceptableDate) {
        query.text += QStringLiteral(" and DATE >= ?");
        query.parameters.append(*lastAcceptableDate);
        TamriskLogger::log("requested date : ", *lastAcceptableDate);
    }
    Error error;
    const auto rows = read_.execute(query, &error);
    if (!rows) {
        TamriskLogger::log("DB error : ", error.message);
        return std::nullopt;
    }
    if (rows->isEmpty())
        return std::nullopt;
    return SavedDataQueeItem(id, rows->first().value(0), rows->first().value(1).toLongLong());
}

void SavedDatas2Run::checkTable()
{
    awaitFiles();
    if (!read_.isOpen())
        return;
    createTable();
    for (const Statement& statement : schema(true))
        write_.execute(statement);
}

void SavedDatas2Run::setTableName(const QString& tableName)
{
    awaitFiles();
    tableName_ = tableName;
    checkTable();
}

// A fresh read file that fails to open as well would fail for ever, so the
// files are set aside once only.
bool SavedDatas2Run::openReadFile(qint64 startedAt)
{
    if (tryReadFile())
        return true;
    files_.setAside(startedAt);
    if (tryReadFile())
        return true;
    note("SavedData2 cannot open a new read file either: this run keeps its saves in memory only");
    return false;
}

bool SavedDatas2Run::tryReadFile()
{
    QString copyError;
    if (!files_.prepare(&copyError))
        note("SavedData2 SetUp error : ", copyError);
    note("Is DB exists? ", files_.readFile().exists());
    Error error;
    if (read_.open(files_.readFile().nativePath(), options_, &error))
        return true;
    note("Error happend : ", error.message);
    return false;
}

void SavedDatas2Run::createTable()
{
    const QList<Statement> statements = schema(false);
    note(read_.execute(statements[0]) ? "table is creats" : "table was created");
    note(read_.execute(statements[1]) ? "index is creates" : "Create index problem");
}

void SavedDatas2Run::openWriteFile(const OpenOptions& options)
{
    TamriskLogger::log("sqlFile : ", files_.readFile().nativePath());
    TamriskLogger::log("updatedFile : ", files_.writeFile().nativePath());
    if (!files_.makeWriteFile())
        TamriskLogger::log("SavedData2 SetUp error : could not make ", files_.writeFile().nativePath());
    write_.onOpen = [this] {
        writeOpen_ = true;
        TamriskLogger::log("****SQL is open****");
        writeQueue();
    };
    write_.onError = [](const Error& error) { TamriskLogger::log("SavedData2 write file did not open : ", error.message); };
    write_.open(files_.writeFile().nativePath(), options);
    // The write file may come from a run that used another table.
    for (const Statement& statement : schema(true))
        write_.execute(statement);
}

// Everything queued goes in one transaction: each id's old row is deleted and
// its new row inserted together, so a failure can never lose the old row. The
// statements are made on the connection's thread from a copy of the queue,
// which costs the application's thread next to nothing.
void SavedDatas2Run::writeQueue()
{
    if (writing_ || !writeOpen_ || asyncQue_.isEmpty())
        return;
    writing_ = true;
    const QList<SavedDataQueeItem> items = asyncQue_;
    const QString remove = QStringLiteral("delete from %1 where ID = ?").arg(tableName_);
    const QString insert = QStringLiteral("insert into %1 (ID, VALUE, DATE) values (?, ?, ?)").arg(tableName_);
    auto statements = [items, remove, insert] {
        QList<Statement> made;
        made.reserve(items.size() * 2);
        for (const SavedDataQueeItem& item : items) {
            made.append(Statement(remove, {item.id}));
            made.append(Statement(insert, {item.id, item.data, item.date}));
        }
        return made;
    };
    write_.transaction(statements, [this, count = items.size(), generation = generation_] { written(count, generation); },
                       [this](const Error& error) { failed(error); });
}

void SavedDatas2Run::written(qsizetype count, unsigned generation)
{
    writing_ = false;
    if (generation != generation_) {
        writeQueue();
        return;
    }
    asyncSaved_.reserve(asyncSaved_.size() + count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString id = asyncQue_[i].id;
        asyncSaved_.insert(id, std::move(asyncQue_[i]));
    }
    asyncQue_.remove(0, count);
    writeQueue();
}

// The write file's rows go by a statement queued behind any write under way,
// so what that write puts in is deleted too.
void SavedDatas2Run::clear()
{
    awaitFiles();
    ++generation_;
    asyncQue_.clear();
    asyncSaved_.clear();
    if (!read_.isOpen())
        return;
    const Statement removeAll(QStringLiteral("delete from %1").arg(tableName_));
    Error error;
    if (!read_.execute(removeAll, &error))
        TamriskLogger::log("SavedData2 could not clear the read file : ", error.message);
    write_.execute(removeAll);
}

// The saves stay queued, oldest first; the next save writes them again.
void SavedDatas2Run::failed(const Error& error)
{
    writing_ = false;
    TamriskLogger::log("SavedData2 write error : ", error.message);
}

QList<Statement> SavedDatas2Run::schema(bool ifMissing) const
{
    return {Statement(QStringLiteral("create table %1%2 (ID VARCHAR(1), VALUE BLOB, DATE INT)")
                          .arg(ifMissing ? QStringLiteral("if not exists ") : QString(), tableName_)),
            Statement(QStringLiteral("create index if not EXISTS %1_indexes ON %1 (ID)").arg(tableName_))};
}
