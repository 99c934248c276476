/*
 * Waits by running a local event loop that polls the condition every millisecond.
 */
#include "EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

bool pumpUntil(const std::function<bool()>& done, int guardMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    guard.start(guardMs);
    check.start(1);
    loop.exec();
    // Asked again after the loop, so a condition met just as the guard fires still counts.
    return done();
}

void pumpPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
