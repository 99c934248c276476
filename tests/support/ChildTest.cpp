/*
 * Runs this same executable again with the parent's environment plus one variable; start returns
 * without waiting, so the caller must keep the QProcess and await it.
 */
#include "ChildTest.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStringList>

void startChildTest(QProcess& child, const QString& test, const QString& variable, const QString& value)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
}
