/*
 * Records each alert text, then shows it in a message box, or logs it where native windows cannot
 * be shown.
 */
#include "platform/system/MessageBox.h"

#include "platform/system/Platform.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>

namespace platform::system {

namespace {

Q_LOGGING_CATEGORY(alertLog, "platform.alert")

QStringList& shownTexts()
{
    static QStringList texts;
    return texts;
}

}  // namespace

void MessageBox::show(const QString& text, const std::function<void()>& closed)
{
    shownTexts() << text;
    if (!Platform::showsNativeWindows()) {
        qCInfo(alertLog).noquote() << "alert:" << text;
        // Runs before show returns, so a caller must be ready for it by then.
        if (closed)
            closed();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), text);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The signal comes whichever way the box is closed; the result is ignored. The callback is
    // copied because the caller's may be gone by then.
    if (closed)
        QObject::connect(box, &QMessageBox::finished, box, [closed](int) { closed(); });
    box->open();
}

const QStringList& MessageBox::shown()
{
    return shownTexts();
}

void MessageBox::clearShown()
{
    shownTexts().clear();
}

}  // namespace platform::system
