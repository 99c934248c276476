#pragma once

#include "platform/system/NativeExtensions.h"

#include <QString>

#include <memory>

namespace darkBox {

// Hands a local PDF file to the optional PDF-reader extension, which opens it
// in a PDF application of the device. Absent on the desktop build.
class NativePDF
{
public:
    NativePDF() = delete;

    // Settings: where the extension is looked up, and the store pages of a
    // PDF reader opened when the device has no PDF application.
    static inline QString extensionClass = QStringLiteral("com.example.pdf.PDFOpener");
    static inline QString storeDetailsPage = QStringLiteral("market://details?id=com.example.pdfreader");
    static inline QString storeWebPage = QStringLiteral("https://store.example.com/details?id=com.example.pdfreader");

    static void setUp();
    static bool isSupports();
    // Throws "PDF reader is not supporting" without the extension.
    static void openPDFReader(const QString& pdfFile);
    // Forgets what was found, as a new run would.
    static void forgetRun();

private:
    static inline int support = -1;
    static inline std::shared_ptr<platform::system::NativeExtension> extension;
};

} // namespace darkBox
