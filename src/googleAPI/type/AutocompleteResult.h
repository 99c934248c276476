#pragma once

#include "contents/LinkData.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace googleAPI::type {

// Where a part of a text matches what was typed.
struct matched_substringsClass {
    Q_GADGET
    Q_PROPERTY(int length MEMBER length)
    Q_PROPERTY(int offset MEMBER offset)
public:
    int length = 0;
    int offset = 0;

    friend bool operator==(const matched_substringsClass&, const matched_substringsClass&) = default;
};

// A prediction's text split into its main part and the rest.
struct structured_formattingClass {
    Q_GADGET
    Q_PROPERTY(QString main_text MEMBER main_text)
    Q_PROPERTY(QString secondary_text MEMBER secondary_text)
    Q_PROPERTY(QList<googleAPI::type::matched_substringsClass> main_text_matched_substrings MEMBER
                   main_text_matched_substrings)
public:
    QString main_text;
    QString secondary_text;
    QList<matched_substringsClass> main_text_matched_substrings;

    friend bool operator==(const structured_formattingClass&, const structured_formattingClass&) = default;
};

// One term of a prediction's description.
struct termsClass {
    Q_GADGET
    Q_PROPERTY(int offset MEMBER offset)
    Q_PROPERTY(QString value MEMBER value)
public:
    int offset = 0;
    QString value;

    friend bool operator==(const termsClass&, const termsClass&) = default;
};

// One suggested place for what was typed.
struct predictionClass {
    Q_GADGET
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString place_id MEMBER place_id)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(QList<googleAPI::type::matched_substringsClass> matched_substrings MEMBER matched_substrings)
    Q_PROPERTY(googleAPI::type::structured_formattingClass structured_formatting MEMBER structured_formatting)
    Q_PROPERTY(QList<googleAPI::type::termsClass> terms MEMBER terms)
    Q_PROPERTY(QVariantList types MEMBER types)
public:
    QString description;
    QString id = QString("");
    QString place_id;
    QString reference;
    QList<matched_substringsClass> matched_substrings;
    structured_formattingClass structured_formatting;
    QList<termsClass> terms;
    QVariantList types;

    // A row of a list: its title is the description, its data the prediction.
    contents::LinkData linkData() const;

    friend bool operator==(const predictionClass&, const predictionClass&) = default;
};

// The answer of an autocomplete request.
struct AutocompleteResult {
    Q_GADGET
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QList<googleAPI::type::predictionClass> predictions MEMBER predictions)
public:
    QString status = QString("");
    QList<predictionClass> predictions;

    friend bool operator==(const AutocompleteResult&, const AutocompleteResult&) = default;
};

} // namespace googleAPI::type
