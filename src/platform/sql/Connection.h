#pragma once

#include "platform/sql/Statement.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct sqlite3;

namespace platform::sql {

// How a database file is opened. The key is handed to the engine as bytes
// through its key call and never appears in a statement; the engine derives
// the AES-256 page key from it (PBKDF2-HMAC-SHA1, 64000 rounds) at every open.
// Every cipher setting is pinned here, so that files stay readable whatever
// defaults a later engine has.
struct OpenOptions {
    QByteArray key; // empty: a plain, unencrypted file
    int pageSize = 1024;
    bool autoVacuum = false;
};

// A synchronous connection to one database file, made when missing. Used on
// one thread at a time; the asynchronous connection runs one on its own thread.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file and proves the key by reading the schema: a file under
    // another key, or one that is no database, fails here (SQLITE_NOTADB)
    // rather than at some later statement.
    bool open(const QString& path, const OpenOptions& options, Error* error = nullptr);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs one statement to its end; none (with the error) when it fails.
    std::optional<Rows> execute(const Statement& statement, Error* error = nullptr);
    // Runs the statements as one transaction: all of them, or none when one fails.
    bool transaction(const QList<Statement>& statements, Error* error = nullptr);

private:
    bool configure(const OpenOptions& options, Error* error);
    bool run(const QString& text, Error* error);
    Error lastError(int code) const;

    sqlite3* db_ = nullptr;
};

} // namespace platform::sql
