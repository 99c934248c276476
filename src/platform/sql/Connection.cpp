/*
 * Wraps one SQLite connection, encrypted through SQLCipher when a key is given. Opening makes the
 * handle, applies the cipher or page settings and reads the schema; if a step fails the handle is
 * closed again, so after a failed open db_ is null. All SQL, the settings and transaction marks
 * included, goes through execute, which prepares, binds, steps and copies the rows out. Failures
 * come back as false or no rows, with code and message in the error if the caller passed one.
 */
#include "platform/sql/Connection.h"

#include "platform/files/OwnerOnly.h"

#include <QFile>

#include <sqlite3.h>

namespace platform::sql {

namespace {

// SQLCipher 3's own format, named in full so that no default of a later
// engine version changes how these files are read.
constexpr int keyDerivationRounds = 64000;

// Finalises a prepared statement on every way out of a scope.
struct Prepared {
    // Null until the prepare call fills it; finalising null does nothing, so a failed prepare
    // needs no case of its own.
    sqlite3_stmt* handle = nullptr;
    Prepared() = default;
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    ~Prepared() { sqlite3_finalize(handle); }
};

// SQLite counts parameters from 1, and so does index. A value of a type without its own case is
// bound as the text QVariant makes of it.
int bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once: the local array is gone on return,
        // before the statement is stepped.
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // SQLite has no boolean type: true is stored as 1 and column gives it back as a qint64.
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QVariant column(sqlite3_stmt* statement, int index)
{
    const int size = sqlite3_column_bytes(statement, index);
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)), size));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(statement, index);
        // SQLite gives a null pointer for a blob of no bytes. It becomes an empty array, which
        // stays distinct from the invalid QVariant of a NULL column.
        return QVariant(data ? QByteArray(static_cast<const char*>(data), size) : QByteArray(""));
    }
    default:
        return {};
    }
}

} // namespace

Connection::~Connection() { close(); }

bool Connection::open(const QString& path, const OpenOptions& options, Error* error)
{
    // Lets one object be opened again; the earlier handle would leak otherwise.
    close();
    // A new database is its owner's alone; SQLite gives its journals the
    // permissions of the database file.
    if (!path.startsWith(u':') && !QFile::exists(path))
        QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly, files::OwnerOnly::filePermissions);
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     nullptr);
    if (code != SQLITE_OK || !configure(options, error)) {
        // The message lives in the handle, so it is read before close. SQLite gives a handle even
        // for most failed opens, and that one has to be closed too. configure has filled in the
        // error for its own failures.
        if (code != SQLITE_OK && error)
            *error = lastError(code);
        close();
        return false;
    }
    return true;
}

bool Connection::configure(const OpenOptions& options, Error* error)
{
    const QString pageSize = QString::number(options.pageSize);
    if (!options.key.isEmpty()) {
        // The key goes first and the cipher settings follow before anything reads the file, since
        // the page key is derived at the first access. A wrong key is not noticed by this call.
        const int code = sqlite3_key(db_, options.key.constData(), int(options.key.size()));
        if (code != SQLITE_OK) {
            if (error)
                *error = lastError(code);
            return false;
        }
        if (!run(QStringLiteral("PRAGMA cipher = 'aes-256-cbc'"), error)
            || !run(QStringLiteral("PRAGMA kdf_iter = %1").arg(keyDerivationRounds), error)
            || !run(QStringLiteral("PRAGMA cipher_use_hmac = ON"), error)
            || !run(QStringLiteral("PRAGMA cipher_page_size = ") + pageSize, error))
            return false;
    } else if (!run(QStringLiteral("PRAGMA page_size = ") + pageSize, error)) {
        return false;
    }
    // Counting the schema forces that first access; a new, empty file passes with 0. On a database
    // that already has tables, switching auto_vacuum between NONE and FULL takes effect only after
    // a VACUUM.
    return run(QStringLiteral("SELECT count(*) FROM sqlite_master"), error)
        && run(options.autoVacuum ? QStringLiteral("PRAGMA auto_vacuum = FULL") : QStringLiteral("PRAGMA auto_vacuum = NONE"),
               error);
}

void Connection::close()
{
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::optional<Rows> Connection::execute(const Statement& statement, Error* error)
{
    auto fail = [&](int code) -> std::optional<Rows> {
        if (error)
            *error = lastError(code);
        return std::nullopt;
    };
    if (!db_)
        return fail(SQLITE_MISUSE);
    Prepared prepared;
    const QByteArray text = statement.text.toUtf8();
    // Only the first statement in the text is compiled; with no tail pointer passed, whatever
    // follows it is ignored.
    int code = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &prepared.handle, nullptr);
    if (code != SQLITE_OK)
        return fail(code);
    // Checked before anything runs, because SQLite would treat a parameter left unbound as NULL
    // without complaint.
    if (sqlite3_bind_parameter_count(prepared.handle) != statement.parameters.size())
        return fail(SQLITE_RANGE);
    for (int i = 0; i < statement.parameters.size(); ++i)
        if ((code = bind(prepared.handle, i + 1, statement.parameters[i])) != SQLITE_OK)
            return fail(code);
    Rows rows;
    const int columns = sqlite3_column_count(prepared.handle);
    while ((code = sqlite3_step(prepared.handle)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(column(prepared.handle, i));
        rows.append(row);
    }
    // An error midway drops the rows gathered so far: the caller gets all of them or none.
    if (code != SQLITE_DONE)
        return fail(code);
    return rows;
}

bool Connection::transaction(const QList<Statement>& statements, Error* error)
{
    // SQLite does not nest BEGIN, so this fails if a transaction is already open on the
    // connection.
    if (!run(QStringLiteral("BEGIN"), error))
        return false;
    for (const Statement& statement : statements)
        if (!execute(statement, error)) {
            // No error is passed here, so the caller keeps the one that caused the rollback.
            // SQLite may already have rolled back by itself, in which case this fails harmlessly.
            run(QStringLiteral("ROLLBACK"), nullptr);
            return false;
        }
    if (run(QStringLiteral("COMMIT"), error))
        return true;
    // A COMMIT that fails, on a busy database for instance, can leave the transaction open, and
    // the next BEGIN would then fail.
    run(QStringLiteral("ROLLBACK"), nullptr);
    return false;
}

bool Connection::run(const QString& text, Error* error) { return execute(Statement(text), error).has_value(); }

Error Connection::lastError(int code) const
{
    // The connection's message is used only if it belongs to this code. A wrong parameter count,
    // for example, gives SQLITE_RANGE while the connection still says SQLITE_OK, so the general
    // text for the code is taken instead.
    const bool fromConnection = db_ && sqlite3_errcode(db_) == code;
    return Error{code, QString::fromUtf8(fromConnection ? sqlite3_errmsg(db_) : sqlite3_errstr(code))};
}

} // namespace platform::sql
