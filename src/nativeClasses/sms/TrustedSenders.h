#pragma once

#include <QSet>
#include <QString>

namespace nativeClasses::sms {

// The senders whose messages the SMS reader announces, from the setting
// smsTrustedSenders: entries separated by "," or ";". An empty list admits
// every sender. Addresses are compared trimmed and without regard to case,
// and phone numbers in their international form, so that "+98 912 ..." and
// "0912..." name the same sender.
class TrustedSenders {
public:
    explicit TrustedSenders(const QString& setting);

    bool admitsAnySender() const { return senders_.isEmpty(); }
    bool admits(const QString& address) const;

    static QString comparable(const QString& address);

private:
    QSet<QString> senders_;
};

} // namespace nativeClasses::sms
