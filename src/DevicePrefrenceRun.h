#pragma once

#include "DevicePrefrence.h"

#include <QSizeF>

#include <optional>

// What DevicePrefrence has worked out during this run; every answer is
// computed at its first request and kept here.
struct DevicePrefrenceRun
{
    std::optional<platform::system::BuildKind> kind;
    std::optional<QString> osText, versionText;
    bool notIOS = false;
    std::optional<bool> android, ios, windows, mac, debugging, tablet, landscape, portrait;
    DevicePrefrence::Screen screen;
    std::optional<platform::data::XmlElement> descriptor;
    QString descriptorText;
    std::optional<QString> assumedDescriptor;
    std::optional<QString> name, corrected, deviceId;
    bool deviceIdIsStored = false;
    std::optional<double> firstRunState;
    // The window's size before the last fitting; none until one ran.
    std::optional<QSizeF> windowBeforeFitting;

    static DevicePrefrenceRun& current();
};

// Arranges the window fitting for the next activation of the application.
void waitForWindowFitting();
