/*
 * Two plain value types whose fields are Qt properties, so code can read and write them by name
 * through the meta-object system without making either a QObject.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

// Small models of the kinds the reply models use.
struct TestItem {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
public:
    QString name;
    int count = 0;
    friend bool operator==(const TestItem&, const TestItem&) = default;
};

struct TestReply {
    Q_GADGET
    Q_PROPERTY(int ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(uint code MEMBER code)
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(QDateTime when MEMBER when)
    Q_PROPERTY(QVariant Result MEMBER Result)
    Q_PROPERTY(QVariantList plain MEMBER plain)
    Q_PROPERTY(QList<TestItem> items MEMBER items)
    Q_PROPERTY(TestItem first MEMBER first)
    Q_PROPERTY(QString version READ version)
public:
    int ErrorId = 0;
    QString ErrorTitle;
    // Starts as NaN, so an amount never set differs from a real 0; compare with std::isnan, as NaN
    // is unequal even to itself.
    double amount = std::nan("");
    uint code = 0;
    bool ok = false;
    QDateTime when;
    QVariant Result;
    QVariantList plain;
    QList<TestItem> items;
    TestItem first;
    // The property has only a READ accessor, so setting it by name fails.
    QString version() const { return QStringLiteral("1"); }
};
