#pragma once

#include "darkBox/DefaultImage.h"
#include "platform/web/WebView.h"
#include "videoShow/WebViewPlacement.h"

#include <QPointer>

#include <memory>

namespace nativeClasses::pdfReader {
class NativePDFReader;
}

namespace darkBox {

// Web pages and PDF files in a native web view laid over the kind (off the
// screen while something covers it), PDF files in the engine's own viewer;
// on Android a local file goes to the system's PDF application instead, and
// the viewer closes.
class WebOpener : public DefaultImage
{
    Q_OBJECT
public:
    WebOpener();
    ~WebOpener() override;

    void setUp(const QRectF& newSize) override;
    void hide() override;
    void show(const QString& target = QString("")) override;

    // Online: begins with "http://" or "https://", in any case.
    static bool isOnline(const QString& target);

    // The view of the page shown; none before the first page and after a hide.
    const std::shared_ptr<platform::web::WebView>& webView() const { return webView_; }
    bool webViewInUse() const { return inUse_; }
    const QString& pdfTarget() const { return pdftarget; }

private:
    void placeViewPort();
    void tapped();
    void openLocalPDF(const QString& path);

    QString pdftarget;
    QPointer<nativeClasses::pdfReader::NativePDFReader> nativePDFReader;
    std::shared_ptr<platform::web::WebView> webView_;
    videoShow::WebViewPlacement placement_;
    bool inUse_ = false;
    bool listening_ = false;
};

} // namespace darkBox
