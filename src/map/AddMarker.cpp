#include "map/AddMarker.h"

#include "TamriskLogger.h"
#include "map/MapAnswer.h"
#include "map/MapEvent.h"

namespace map {

AddMarker::AddMarker() = default;

void AddMarker::addMarker()
{
    Value::Array markers;
    for (const Marker& marker : displayMapOption.location)
        markers.append(MapAnswer::markerObject(marker));
    lastAnswer_ = Value::Object{{"loaction", markers}};
}

void AddMarker::changing_fun(WebViewEvent* event)
{
    if (event->isMainFrame() && event->target() == mapStage())
        answered(event->location());
}

void AddMarker::error(WebViewEvent* event)
{
    if (event->target() == mapStage())
        answered(event->location());
}

void AddMarker::onHTMLLoadComplete(WebViewEvent* event)
{
    Map::onHTMLLoadComplete(event);
    // A page loaded anew may well give the same answer again: the user's own.
    if (event->target() == mapStage())
        lastAnswerText_.clear();
}

void AddMarker::answered(const QString& address)
{
    if (!address.startsWith(MapAnswer::scheme))
        return;
    QString why;
    const std::optional<MapAnswer> answer = MapAnswer::read(address, &why);
    if (!answer) {
        TamriskLogger::log("The map page's answer is dropped, " + why);
        return;
    }
    // The failure of an answer's navigation reports the same answer again.
    if (answer->text() == lastAnswerText_)
        return;
    lastAnswerText_ = answer->text();
    lastAnswer_ = answer->object();
    // A listener may let go of the widget (a page closing its map): the
    // widget lives to the end of its answer all the same.
    const std::shared_ptr<platform::display::DisplayObject> keptAlive = weak_from_this().lock();
    if (answer->fullScreen() == fullScreen) {
        dispatchEvent(MapEvent(MapEvent::GET_MARKER_LIST, true, answer->markers(), answer->selected()));
    } else {
        fullScreen = answer->fullScreen();
        setFullScreen();
        changeFulScreen();
    }
    reloadMap(answer->loaction());
}

} // namespace map
