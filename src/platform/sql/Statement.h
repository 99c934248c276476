#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace platform::sql {

// One SQL statement with its values. Values are always bound, never written
// into the text: null, integers and booleans, reals, texts and bytes
// (QByteArray is stored as a blob, QString as text, and each reads back as it
// went in).
struct Statement {
    Statement(QString text, QVariantList parameters = {})
        : text(std::move(text)), parameters(std::move(parameters))
    {
    }

    QString text;
    QVariantList parameters;
};

// The rows a statement gave, each its columns in the order selected.
using Rows = QList<QVariantList>;

// A failure of the engine: its result code (SQLITE_NOTADB for a file under
// another key or no database at all) and its message.
struct Error {
    int code = 0;
    QString message;
};

} // namespace platform::sql
