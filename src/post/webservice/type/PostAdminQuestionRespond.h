#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// The answer to a sent survey; its "Result" is read by no page.
struct PostAdminQuestionRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QString Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QVariant ErrorTitle;
    QString Result;

    // Thanks on id 0 only; any other shows the title.
    bool accepted() const { return ErrorId == 0; }
};

} // namespace post::webservice::type
