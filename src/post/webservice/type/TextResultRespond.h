#pragma once

#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The reply envelope of the operations whose "Result" is a text, which holds
// nothing until an answer gives one (so an answer without it counts as missing).
struct TextResultRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QString Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QString Result;
};

} // namespace post::webservice::type
