#pragma once

#include <QObject>
#include <QString>

namespace restService {

// One message of the older REST layer's answers.
struct ClientMessageViewModel {
    Q_GADGET
    Q_PROPERTY(qint32 Type MEMBER Type)
    Q_PROPERTY(QString Message MEMBER Message)
public:
    qint32 Type = 0;
    QString Message;
};

} // namespace restService
