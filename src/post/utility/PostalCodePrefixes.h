#pragma once

#include <QString>

#include <vector>

namespace post::utility {

// The postal-code prefix table of the sender and receiver page: for each known
// five-digit prefix of a postal code, the province it belongs to, in the order
// of the data file. Read from Data/postalCode.json, whose keys may be written
// with or without quotes. A missing or broken file is logged and gives an
// empty table, under which every code is refused.
class PostalCodePrefixes
{
public:
    struct Row {
        int id = 0;
        QString title;
    };

    static inline const QString shippedFile = QStringLiteral("Data/postalCode.json");

    // The file by its path relative to the application folder.
    static PostalCodePrefixes load(const QString& relativePath = shippedFile);
    // A table from the file's text; `source` names it in the log.
    static PostalCodePrefixes read(const QString& text, const QString& source);

    const std::vector<Row>& rows() const { return rows_; }

    // The province a code belongs to: the title of the first row whose id is
    // the code's first five characters read as a number, or, when no row has
    // that prefix, the title of the last row; null for an empty table.
    QString provinceOf(const QString& code) const;

private:
    std::vector<Row> rows_;
};

} // namespace post::utility
