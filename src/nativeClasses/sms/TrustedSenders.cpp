#include "nativeClasses/sms/TrustedSenders.h"

#include "PhoneNumberEditor.h"

#include <QRegularExpression>

namespace nativeClasses::sms {

TrustedSenders::TrustedSenders(const QString& setting)
{
    // The shipped setting is empty, and every answer reads it.
    if (setting.isEmpty())
        return;
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    for (const QString& entry : setting.split(separators, Qt::SkipEmptyParts)) {
        const QString sender = comparable(entry);
        if (!sender.isEmpty())
            senders_.insert(sender);
    }
}

bool TrustedSenders::admits(const QString& address) const
{
    return admitsAnySender() || senders_.contains(comparable(address));
}

QString TrustedSenders::comparable(const QString& address)
{
    const QString trimmed = address.trimmed();
    const QString phone = PhoneNumberEditor::clearPhoneNumber(trimmed);
    return phone == QLatin1String("false") ? trimmed.toCaseFolded() : phone;
}

} // namespace nativeClasses::sms
