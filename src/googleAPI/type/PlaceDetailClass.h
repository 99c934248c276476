/*
 * Holds a place-details reply as nested plain values: the answer contains the result, which
 * contains the address parts, geometry and photos. The members are exposed as properties, so
 * generic code can fill and read them by name. Their initial values show what an answer has not
 * given, mostly null texts, empty lists and NaN numbers.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cmath>

namespace googleAPI::type {

// One part of a place's address.
struct address_componentsClass {
    // Gives a copyable value type a meta-object without making it a QObject. The macro ends in a
    // private section, so the public label after the properties is needed.
    Q_GADGET
    Q_PROPERTY(QString long_name MEMBER long_name)
    Q_PROPERTY(QString short_name MEMBER short_name)
    Q_PROPERTY(QVariant types MEMBER types)
public:
    QString long_name;
    QString short_name;
    QVariant types; // none until an answer gives it

    friend bool operator==(const address_componentsClass&, const address_componentsClass&) = default;
};

// A point in degrees.
struct locationClass {
    Q_GADGET
    Q_PROPERTY(double lat MEMBER lat)
    Q_PROPERTY(double lng MEMBER lng)
public:
    // NaN marks a coordinate not yet given; 0 would be a real point on the equator or the prime
    // meridian.
    double lat = std::nan("");
    double lng = std::nan("");

    // NaN equals nothing, itself included, so two points without coordinates compare unequal.
    friend bool operator==(const locationClass&, const locationClass&) = default;
};

// The corners of the area that shows a place.
struct viewportClass {
    // Types are written with their full namespace because the meta-object system records property
    // types as text.
    Q_GADGET
    Q_PROPERTY(googleAPI::type::locationClass northeast MEMBER northeast)
    Q_PROPERTY(googleAPI::type::locationClass southwest MEMBER southwest)
public:
    locationClass northeast;
    locationClass southwest;

    friend bool operator==(const viewportClass&, const viewportClass&) = default;
};

// Where a place is.
struct geometryClass {
    Q_GADGET
    Q_PROPERTY(googleAPI::type::locationClass location MEMBER location)
    Q_PROPERTY(googleAPI::type::viewportClass viewport MEMBER viewport)
public:
    locationClass location;
    viewportClass viewport;

    // Compares member by member down to the coordinates, so one NaN among them makes two
    // geometries unequal.
    friend bool operator==(const geometryClass&, const geometryClass&) = default;
};

// A picture of a place.
struct photosClass {
    Q_GADGET
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(QString photo_reference MEMBER photo_reference)
    Q_PROPERTY(QVariantList html_attributions MEMBER html_attributions)
public:
    // Sizes are doubles so that NaN can stand for a missing one, which an int could not express.
    double height = std::nan("");
    double width = std::nan("");
    QString photo_reference;
    QVariantList html_attributions;

    friend bool operator==(const photosClass&, const photosClass&) = default;
};

// The details of one place.
struct placeDetailResultClass {
    Q_GADGET
    Q_PROPERTY(QString adr_address MEMBER adr_address)
    Q_PROPERTY(QString formatted_address MEMBER formatted_address)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString place_id MEMBER place_id)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(QString scope MEMBER scope)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(int utc_offset MEMBER utc_offset)
    Q_PROPERTY(QString vicinity MEMBER vicinity)
    Q_PROPERTY(QList<googleAPI::type::address_componentsClass> address_components MEMBER address_components)
    Q_PROPERTY(googleAPI::type::geometryClass geometry MEMBER geometry)
    Q_PROPERTY(QList<googleAPI::type::photosClass> photos MEMBER photos)
    Q_PROPERTY(QVariantList types MEMBER types)
public:
    QString adr_address;
    // Starts empty but not null, unlike the other texts of this type.
    QString formatted_address = QString("");
    QString icon;
    QString id;
    QString name;
    QString place_id;
    QString reference;
    QString scope;
    QString url;
    // Has no mark for a missing value: 0 is also a valid offset.
    int utc_offset = 0;
    QString vicinity;
    QList<address_componentsClass> address_components;
    geometryClass geometry;
    QList<photosClass> photos;
    QVariantList types;

    friend bool operator==(const placeDetailResultClass&, const placeDetailResultClass&) = default;
};

// The answer of a place-details request.
struct PlaceDetailClass {
    Q_GADGET
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QVariantList html_attributions MEMBER html_attributions)
    Q_PROPERTY(googleAPI::type::placeDetailResultClass result MEMBER result)
public:
    QString status = QString("");
    QVariantList html_attributions;
    placeDetailResultClass result;

    // Takes in the whole nested result, so two answers whose places lack coordinates are unequal
    // even when all else matches.
    friend bool operator==(const PlaceDetailClass&, const PlaceDetailClass&) = default;
};

} // namespace googleAPI::type
