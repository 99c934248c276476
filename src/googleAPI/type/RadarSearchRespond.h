/*
 * Value types that mirror a nested answer: the respond holds a list of results, each result one
 * geometry, and each geometry one location. Every field is also a Qt property of the same name, so
 * generic code can read and write it by name through the static meta-object, without the types
 * being QObjects.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <cmath>

namespace googleAPI::type {

// A found place's point in degrees.
struct RadarSearchRespondresultsModelgeometryModellocationModel {
    Q_GADGET
    Q_PROPERTY(double lat MEMBER lat)
    Q_PROPERTY(double lng MEMBER lng)
public:
    // Both coordinates start as NaN, which keeps a point that was never filled in apart from the
    // real point 0, 0.
    double lat = std::nan("");
    double lng = std::nan("");

    // Compares member by member, and NaN equals nothing, so a location with an unset coordinate
    // differs even from its own copy. The geometry and the result around it inherit this.
    friend bool operator==(const RadarSearchRespondresultsModelgeometryModellocationModel&,
                           const RadarSearchRespondresultsModelgeometryModellocationModel&) = default;
};

// Where a found place is.
struct RadarSearchRespondresultsModelgeometryModel {
    Q_GADGET
    Q_PROPERTY(googleAPI::type::RadarSearchRespondresultsModelgeometryModellocationModel location MEMBER location)
public:
    RadarSearchRespondresultsModelgeometryModellocationModel location;

    friend bool operator==(const RadarSearchRespondresultsModelgeometryModel&,
                           const RadarSearchRespondresultsModelgeometryModel&) = default;
};

// One place near the point.
struct RadarSearchRespondresultsModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString place_id MEMBER place_id)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(googleAPI::type::RadarSearchRespondresultsModelgeometryModel geometry MEMBER geometry)
public:
    QString id;
    QString place_id;
    QString reference;
    RadarSearchRespondresultsModelgeometryModel geometry;

    friend bool operator==(const RadarSearchRespondresultsModel&, const RadarSearchRespondresultsModel&) = default;
};

// The answer of a search for the places near a point.
struct RadarSearchRespond {
    Q_GADGET
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QVariantList html_attributions MEMBER html_attributions)
    Q_PROPERTY(QList<googleAPI::type::RadarSearchRespondresultsModel> results MEMBER results)
public:
    QString status; // none until an answer gives it
    QVariantList html_attributions;
    QList<RadarSearchRespondresultsModel> results;

    friend bool operator==(const RadarSearchRespond&, const RadarSearchRespond&) = default;
};

} // namespace googleAPI::type
