#pragma once

#include <QProcess>
#include <QString>

// Starts one test of this program, as a rule a DISABLED_ helper, in a process
// of its own with `variable` set to `value` there: for what a process sets up
// only once and keeps (GStreamer reads its plugin ranks at its start), or for
// a process that is to be killed.
void startChildTest(QProcess& child, const QString& test, const QString& variable, const QString& value);
