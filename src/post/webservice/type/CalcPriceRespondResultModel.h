/*
 * Holds the computed postage as separate amounts together with the server's message. The fields
 * are plain data, exposed by name through the meta-object system, and nothing here adds them up or
 * checks them against the total. Every amount starts as NaN until it is written.
 */
#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/BaseResult.h"

#include <QObject>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// The postage of an item and its parts, in the server's currency unit;
// OutTotalAmount is above 0 when a price was computed.
struct CalcPriceRespondResultModel : BaseResult {
    // A new amount needs both a field and its Q_PROPERTY line; without the property, it cannot be
    // reached by name.
    Q_GADGET
    Q_PROPERTY(double OutCOT MEMBER OutCOT)
    Q_PROPERTY(double OutCustomerCommAmount MEMBER OutCustomerCommAmount)
    Q_PROPERTY(double OutCustomsAmount MEMBER OutCustomsAmount)
    Q_PROPERTY(double OutElectronicDueAmount MEMBER OutElectronicDueAmount)
    Q_PROPERTY(QVariant OutErrorMessage MEMBER OutErrorMessage)
    Q_PROPERTY(double OutExpressAmount MEMBER OutExpressAmount)
    Q_PROPERTY(double OutExtraTimeAmount MEMBER OutExtraTimeAmount)
    Q_PROPERTY(double OutInsuranceAmount MEMBER OutInsuranceAmount)
    Q_PROPERTY(double OutM_Bag_RegsiterAmount MEMBER OutM_Bag_RegsiterAmount)
    Q_PROPERTY(double OutNonStandard MEMBER OutNonStandard)
    Q_PROPERTY(double OutPostalCommAmount MEMBER OutPostalCommAmount)
    Q_PROPERTY(double OutPostalRent MEMBER OutPostalRent)
    Q_PROPERTY(double OutSendPlace MEMBER OutSendPlace)
    Q_PROPERTY(double OutTaxAmount MEMBER OutTaxAmount)
    Q_PROPERTY(double OutTotalAmount MEMBER OutTotalAmount)
    Q_PROPERTY(double OuttwoReceiptantAmount MEMBER OuttwoReceiptantAmount)
    Q_PROPERTY(double OutWrappingPrice MEMBER OutWrappingPrice)
    Q_PROPERTY(double packingPrice MEMBER packingPrice)
public:
    // NaN spreads through sums: one unset part makes the whole sum NaN, so test with std::isnan
    // before adding amounts.
    double OutCOT = std::nan("");
    double OutCustomerCommAmount = std::nan("");
    double OutCustomsAmount = std::nan("");
    double OutElectronicDueAmount = std::nan("");
    // The server's text when the price cannot be computed; null or "" otherwise.
    QVariant OutErrorMessage;
    double OutExpressAmount = std::nan("");
    double OutExtraTimeAmount = std::nan("");
    double OutInsuranceAmount = std::nan("");
    // The spelling is also the property's name, so renaming the field together with its property
    // changes the name seen through the meta-object.
    double OutM_Bag_RegsiterAmount = std::nan("");
    double OutNonStandard = std::nan("");
    double OutPostalCommAmount = std::nan("");
    double OutPostalRent = std::nan("");
    double OutSendPlace = std::nan("");
    double OutTaxAmount = std::nan("");
    // An unset total fails the test for above 0, because comparing NaN with > is false; 0 fails as
    // well, while 1 passes.
    double OutTotalAmount = std::nan("");
    double OuttwoReceiptantAmount = std::nan("");
    double OutWrappingPrice = std::nan("");
    // Starts with a small letter, unlike the other amounts; property names are case-sensitive, so
    // look it up exactly like this.
    double packingPrice = std::nan("");
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredCalcPriceRespondResultModel =
    platform::data::ModelClass::registerModel<CalcPriceRespondResultModel>(QStringLiteral("post.webservice.type.CalcPriceRespondResultModel"));

} // namespace post::webservice::type
