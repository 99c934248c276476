#pragma once

#include "platform/display/Clip.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace platform::display {
class Stage;
}
namespace platform::graphics {
class Bitmap;
}
namespace platform::web {
class WebView;
}

// One native web view laid over an area of a page, reached through statics.
// Every frame the view follows the area and, while autoShowHide is on, goes
// off the screen whenever the area is not reachable by touch at its centre
// (a dialog or a menu above it), and comes back when it is. With a
// preventing object the page is held while the view is open: the first back
// closes the view, the next one leaves the page.
class WebView : public platform::display::Clip
{
    Q_OBJECT
public:
    static inline const QString LOAD_URL = QStringLiteral("LOAD_URL");
    static inline const QString LOAD_STRING = QStringLiteral("LOAD_STRING");
    static inline const QString LOAD_BITMAP = QStringLiteral("LOAD_BITMAP");

    // Whether the view follows the covering rule; hide and show obey it too.
    static inline bool autoShowHide = true;

    // Opens a view over the area, after closing the one open. LOAD_URL loads
    // url_p as an address, LOAD_STRING as HTML text, LOAD_BITMAP draws what
    // the view shows into bitmapData_p.
    static void setup(platform::display::DisplayObject* area_p, const QString& url_p,
                      platform::display::Stage* stage_p, const QString& loadStatus_p = LOAD_URL,
                      platform::graphics::Bitmap* bitmapData_p = nullptr,
                      platform::display::DisplayObject* PreventerDisplayObject = nullptr);
    // Loads the new text in the open view: an address in LOAD_URL mode, HTML
    // text in the others.
    static void reLoad(const QString& url_p);
    // Closes the open view for good.
    static void unload();
    // Off the screen or back on it, while a view is open and autoShowHide is on.
    static void hide();
    static void show();
    static bool isActive();

    // The open view, or none.
    static platform::web::WebView* nativeView();

    // Made by setup only.
    WebView() = default;
    ~WebView() override;

private:

    void open();
    void load();
    void cover();
    static void permission(const QPointer<platform::display::DisplayObject>& preventer);

    // The current instance; it lives as long as the process, so it never
    // outlives the frame ticks and the engine in a static destructor.
    static platform::display::Ref<WebView>& current();

    std::shared_ptr<platform::web::WebView> view_;
    QPointer<platform::display::DisplayObject> area_;
    QString url_;
    QPointer<platform::display::Stage> stage_;
    QString loadStatus_;
    platform::graphics::Bitmap* bitmapData_ = nullptr;
    QPointer<platform::display::DisplayObject> preventer_;
};
