#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace assistant::screenShot {

// One screenshot category of the App Store: its name, also the name of its
// folder, and its sizes in pixels.
struct ScreenSizes {
    ScreenSizes(const QString& name_, QList<QSize> sizes_) : name(name_), sizes(std::move(sizes_)) {}

    QString name;
    QList<QSize> sizes;

    // Every category, in the order the tool makes them.
    static const QList<ScreenSizes>& all();
};

} // namespace assistant::screenShot
