#pragma once

#include "contents/LinkData.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace post::webservice::type {

// The base of the row models, the models of one element of a reply list: a
// row model that extends it can become a row of a list.
struct BaseResult {
    Q_GADGET
public:
    // A link whose dynamicData is the row; a given page id becomes its name.
    static contents::LinkData linkData(const QVariant& row, const QString& pageId = QString());
    // Whether the value holds a row model.
    static bool isRow(const QVariant& value);

    // Lists of rows are model members, which Qt compares on every write.
    friend bool operator==(const BaseResult&, const BaseResult&) = default;
};

} // namespace post::webservice::type
