/*
 * Looks up the PDF extension once, remembers the answer, and hands it files; a device without a
 * PDF application is sent to the store pages instead.
 */
#include "darkBox/NativePDF.h"

#include "TamriskLogger.h"
#include "nativeClasses/ExtensionCalls.h"
#include "platform/system/UrlOpener.h"

#include <QUrl>

namespace darkBox {

void NativePDF::setUp()
{
    // -1 means not looked up yet; a failed lookup is remembered too, until forgetRun.
    if (support != -1)
        return;
    extension = platform::system::NativeExtensions::find(extensionClass);
    support = extension != nullptr ? 1 : 0;
}

bool NativePDF::isSupports()
{
    setUp();
    return support == 1;
}

void NativePDF::openPDFReader(const QString& pdfFile)
{
    if (!isSupports())
        throw QString("PDF reader is not supporting");
    const platform::data::Value answer = nativeClasses::callSafely(*extension, QStringLiteral("hasPDFApplication"),
                                                                   {platform::data::Value(pdfFile)});
    if (answer.toBoolean()) {
        TamriskLogger::log("PDF is loaded");
        return;
    }
    TamriskLogger::log("Use has no PDF reader");
    platform::system::UrlOpener::open(QUrl(storeDetailsPage));
    platform::system::UrlOpener::open(QUrl(storeWebPage));
}

void NativePDF::forgetRun()
{
    // Both fields are reset together, so the next setUp searches again.
    support = -1;
    extension.reset();
}

} // namespace darkBox
