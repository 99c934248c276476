#pragma once

#include "map/ButtonStyle.h"
#include "map/FullScreen.h"
#include "map/LatLngBounds.h"
#include "map/MapTypeId.h"
#include "map/Marker.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace map {

// The options of one map widget, which its page fills and hands over.
// Rectangles are in stage units, but the view port, which the widget writes
// in screen pixels. Texts that are null are sent as null.
struct DisplayMapOption {
    // The shared constant sets ("MAP", "SATELLITE"; "FULLSCREEN", "RESTORE").
    static const MapTypeId& mapTypeIds();
    static const FullScreen& fullScreen();

    // Where the map stands while not in full screen.
    QRectF area;
    // Where it stands in full screen; none: no full screen, no button for it.
    std::optional<QRectF> fullScreenArea;
    QRectF viewPort;
    // The markers of the first load.
    QList<Marker> location;

    int defaultZoom = 4;
    bool marker = false;
    bool outLabel = false;
    int zoomOnSelectMarker = -1;
    bool panTo = false;
    bool scrollwheel = false;
    bool showAllMarker = false;
    bool markerAndPanTo = false;
    bool sendMarkerSelected = false;
    int backToMarker = -1;
    bool polyline = false;
    bool disableDefaultUI = true;
    // A file of the application folder the page gets as a file URL.
    QString simpleButtonUrl;
    bool searchBox = false;
    // The back key hides the map while it is shown.
    bool activeBackDevice = false;
    QString imageUrl;
    std::optional<LatLngBounds> latLngBoundsImage;
    bool clustering = false;
    QString mapTypeId = QStringLiteral("MAP");
    // "FULLSCREEN": the widget starts in full screen.
    QString fullscreen = QStringLiteral("RESTORE");
    // Whether the page draws its send button.
    bool sendButton = false;

    ButtonStyle fullScreenButtonStyle{QStringLiteral("FullScreen"), QRectF(10, 120, 70, 30)};
    ButtonStyle restoreFullScreenButtonStyle{QStringLiteral("Restore"), QRectF(10, 120, 50, 30)};
    ButtonStyle sendButtonLocation{QStringLiteral("Send Loaction"), QRectF(10, 80, 97, 30)};
};

} // namespace map
