#pragma once

#include <QString>
#include <QTypeInfo>
#include <QVariant>

// One save of the encrypted SQL cache: the value's id, the value, and the
// moment of the save in milliseconds since the Unix epoch.
struct SavedDataQueeItem
{
    SavedDataQueeItem(QString id, QVariant data, qint64 date)
        : id(std::move(id)), data(std::move(data)), date(date)
    {
    }

    QString id;
    QVariant data;
    qint64 date = 0;
};

// The queue grows by thousands of saves at a time; its items move as bytes.
Q_DECLARE_TYPEINFO(SavedDataQueeItem, Q_RELOCATABLE_TYPE);
