#pragma once

#include "platform/display/Container.h"

#include <QRect>
#include <QStringList>

#include <optional>

namespace nativeClasses::pdfReader {

// Shows a PDF document in the native view of the optional PDF-reader
// extension, laid over this box: the box is what the display tree sees, the
// view follows its rectangle on the screen every frame and hides while
// something covers the box's centre. The owner tests isSupport, which only
// setUp() can make true, and disposes the view when it hides the document.
//
// The extension:
//   readerClass: isSupported(); makeView(description) -> a view id;
//     setViewport(view, x, y, width, height) in screen pixels; show(view);
//     hide(view); dispose(view).
//   builderClass: build({path, showDoneButton, showTitle, fitMode,
//     scrollDirection, showSearch, showExport}) -> the description.
class NativePDFReader : public platform::display::Container {
    Q_OBJECT
public:
    static inline const QString readerClass = QStringLiteral("com.velqorapp.pdf.PDFReader");
    static inline const QString builderClass = QStringLiteral("com.velqorapp.pdf.PDFViewBuilder");
    // The native extensions the application descriptor must declare.
    static inline const QStringList requiredExtensions = {QStringLiteral("com.velqorapp.PDFReader"),
                                                          QStringLiteral("com.velqorapp.Core"),
                                                          QStringLiteral("com.velqorapp.AndroidSupport")};

    static inline bool isSupport = false;

    // Once per run: cautions the developer about what the descriptor lacks,
    // then looks the extension up.
    static void setUp();
    // The descriptor entries the reader needs that the descriptor lacks.
    static QStringList missingDescriptorEntries();

    NativePDFReader(double W, double H);
    ~NativePDFReader() override;

    // A local path or a web address.
    void openPDF(const QString& PDR_URL);
    void dispose();

    bool hasView() const { return view_.has_value(); }
    bool isShown() const { return shown_; }
    // The box's rectangle on the screen in pixels, cut at the screen's left
    // and top edges; none when no part of it is there.
    std::optional<QRect> screenRect() const;

    // Forgets the extension and the measured scale, as a new run would.
    static void forgetRun();

private:
    void track();

    std::optional<qint64> view_;
    bool shown_ = false;
    std::optional<QRect> lastViewport_;
};

} // namespace nativeClasses::pdfReader
