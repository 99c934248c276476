#pragma once

#include "appManager/DisplayPageInterface.h"
#include "contents/PageData.h"
#include "platform/display/Clip.h"
#include "platform/graphics/Bitmap.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace platform::web {
class WebView;
}

namespace contents::displayPages {

// A page that shows the web content its record names in the one native web
// view all such pages share. Every frame the view follows the page's area
// (above the open-in-browser button "open_mc", when there is one) and is on
// the screen only while the page is reachable by touch at its centre and,
// with a loading clip, once the page has loaded.
class URLPage : public platform::display::Clip, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    static inline const QString RENDER = QStringLiteral("render");

    Q_INVOKABLE URLPage();
    // With a size (else the page rectangle of the settings, when it has a
    // width) the page's drawing and parts give way to an invisible area of
    // that size. With a loading clip the view shows once the page has loaded.
    explicit URLPage(std::optional<QRectF> newPageSize,
                     platform::display::Ref<platform::display::Clip> myPreloaderMC = {});
    ~URLPage() override;

    // Loads the record once the page is on the display, and again at each
    // later addition.
    void setUp(const contents::PageData& pageData) override;

    // The view every URLPage shows, made with the platform's default engine.
    static platform::web::WebView& sharedView();

    bool loaded() const { return isLoaded; }

    // Read by nothing.
    QString URLString = QString("");
    std::shared_ptr<platform::graphics::Bitmap> bitmapData;

protected:
    virtual void openInWebBrowser();
    virtual void pageLoaded();
    virtual void unLoad();
    // Redraws the area given at construction at that height; the loading
    // clip stays in its middle.
    void setAreaHeight(double height);

    contents::PageData myPage;
    QPointer<platform::display::Clip> openInWeb;
    platform::display::Ref<platform::display::Clip> myPreLoader;
    bool shoOnlyWhenLoaded = false;
    bool isLoaded = false;

private:
    void clearTo(const QRectF& size);
    void drawArea(double width, double height);
    void placePreLoader(const QSizeF& area);
    void onAddedToStage();
    void load();
    void loadContent();
    void place();

    // Lives as long as the process: a view must not outlive the engine in a
    // static destructor.
    static std::shared_ptr<platform::web::WebView>& sw();

    double areaWidth = 0;
};

} // namespace contents::displayPages
