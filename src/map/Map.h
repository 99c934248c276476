#pragma once

#include "map/AccuracyMode.h"
#include "map/DisplayMapOption.h"
#include "map/GeoLocation.h"
#include "map/MapPage.h"
#include "platform/data/Value.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/files/File.h"
#include "platform/web/WebView.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace map {

// A page's handle on a map: the shipped map page, with one options object
// written into it, shown in a native web view laid over a rectangle of the
// page. The page answers by navigating to an address that carries its
// markers; subclasses take the answer from the navigation hooks. The widget
// itself is never placed on the display: it puts an empty placeholder into
// its target and opens the view when that reaches the stage, once.
//
// While shown and asked to (activeBackDevice), the back key (Back, Page Up,
// and Backspace while no text input has the focus) hides the map before the
// shell's own back handling sees it.
class Map : public platform::display::Clip {
    Q_OBJECT
public:
    using Value = platform::data::Value;
    using WebView = platform::web::WebView;
    using WebViewEvent = platform::web::WebViewEvent;

    // The map page of every widget: folder and file name, relative to the
    // application folder.
    static inline QString dataAddress;
    static inline QString htmlName;
    // The map's shared position source.
    static GeoLocation& GPS();

    // Keeps the folder and name of the map page when given; with OnGPS starts
    // the shared position source (with its debug position on the desktop).
    static void setup(const QString& dataAddress = QString(), const QString& htmlName = QString(), bool OnGPS = false,
                      bool pauseAutomatically = true,
                      const QString& accuracy = AccuracyMode::LOCATION_ACCURACY_NEAREST_TEN_METERS);
    static void setAccuracy(const QString& accuracy);

    Map();
    ~Map() override;

    virtual void setup(platform::display::Container* target, const DisplayMapOption& option);
    void setDisplayMapWindow(const DisplayMapOption& option) { displayMapOption = option; }
    // The open view, or none.
    WebView* mapStage() const { return view_.get(); }
    bool isHide() const { return hidden_; }
    const DisplayMapOption& options() const { return displayMapOption; }
    // The placeholder the widget put into its target.
    platform::display::Clip* placeholder() const { return placeholder_.get(); }

    // While a view is open: new options, laid over their area as it is.
    virtual void update(const std::optional<DisplayMapOption>& option = std::nullopt);
    // Closes the view for good.
    virtual void hideMap();
    // Puts the open view on the stage or takes it off, keeping it.
    virtual void visibleMap(bool show);

protected:
    virtual void addMarker();
    // Works out the view port for the current screen state.
    virtual void setFullScreen();
    // Lays the open view over the view port.
    virtual void changeFulScreen();
    virtual void showMap();
    virtual void reloadMap(const Value::Array& location);
    // The options object for these markers, as the page's script value.
    virtual QString setLoaction(const Value::Array& location);
    virtual void onAddedToStage(platform::events::Event* event);
    virtual void onRemovedFromStage(platform::events::Event* event);

    // The view's notices; empty here.
    virtual void changing_fun(WebViewEvent* event);
    virtual void change_fun(WebViewEvent* event);
    virtual void onHTMLLoadComplete(WebViewEvent* event);
    virtual void error(WebViewEvent* event);

    bool fullScreen = false;
    DisplayMapOption displayMapOption;

private:
    void listenTo(WebView& view);
    void navigating(WebViewEvent* event);
    void loadPage(const Value::Array& location);
    void keyDown(platform::events::KeyboardEvent* event);
    QString pageText() const;
    Value buttonFileUrl();
    void forgetButtonFile();

    std::shared_ptr<WebView> view_;
    bool hidden_ = true;
    bool shownOnce_ = false;
    QPointer<platform::display::Container> target_;
    platform::display::Ref<platform::display::Clip> placeholder_;
    MapPage page_;
    int conter_ = 0;
    // The copy of the button file the page reads, made once per widget.
    QString buttonSource_;
    std::optional<platform::files::File> buttonCopy_;
};

} // namespace map
