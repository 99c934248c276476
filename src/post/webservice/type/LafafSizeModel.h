#pragma once

#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One packing size: its id and caption.
struct LafafSizeModel {
    Q_GADGET
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString Title MEMBER Title)
public:
    double Id = std::nan("");
    QString Title;

    friend bool operator==(const LafafSizeModel&, const LafafSizeModel&) = default;
};

} // namespace post::webservice::type
