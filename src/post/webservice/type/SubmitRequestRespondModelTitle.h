/*
 * Pairs member names of an order with the Persian captions of the review page, as one constant
 * list whose sequence is the display order.
 */
#pragma once

#include <QList>
#include <QString>

namespace post::webservice::type {

// The captions of an order's fields, in the order the review page lists them
// (one line per field whose value is not the empty text).
class SubmitRequestRespondModelTitle {
public:
    // Links a field, found by its name as text, to the caption shown beside it.
    struct Caption {
        // Must match the property's spelling exactly, such as "RecieverFirstName"; the compiler
        // doesn't check a name held as text.
        QString name; // a member of SubmitRequestRespondModel
        QString title;
    };

    // Moving an entry moves its line on the page, and a field without an entry, such as Lafaf, has
    // no caption here. For example, an order with an empty Title and Weight "500" starts with the
    // Weight line. ImageFile comes last and defaults to "sample", so its line is present by
    // default.
    static inline const QList<Caption> nameArray{
        {QStringLiteral("Title"), QStringLiteral("عنوان:")},
        {QStringLiteral("Weight"), QStringLiteral("وزن:")},
        {QStringLiteral("ParcelType"), QStringLiteral("نوع مرسوله:")},
        {QStringLiteral("ParcelServiceType"), QStringLiteral("نوع سرویس:")},
        {QStringLiteral("Volume"), QStringLiteral("ابعاد:")},
        {QStringLiteral("InsuranceType"), QStringLiteral("نوع بیمه:")},
        {QStringLiteral("InsurSayAmount"), QStringLiteral("مبلغ مرسوله:")},
        {QStringLiteral("Description"), QStringLiteral("محتوای مرسوله:")},
        {QStringLiteral("IsBreakable"), QStringLiteral("اشیاء شکستنی:")},
        {QStringLiteral("IsLiquid"), QStringLiteral("حاوی مایعات:")},
        {QStringLiteral("SenderFirstName"), QStringLiteral("نام فرستنده")},
        {QStringLiteral("SenderLastName"), QStringLiteral("نام خانوادگی فرستنده:")},
        {QStringLiteral("SenderPostalCode"), QStringLiteral("کد پستی فرستنده:")},
        {QStringLiteral("SenderMobileNumber"), QStringLiteral("تلفن همراه فرستنده:")},
        {QStringLiteral("OriginShortName"), QStringLiteral("مبدا:")},
        {QStringLiteral("Origin"), QStringLiteral("آدرس مبدا:")},
        {QStringLiteral("RecieverFirstName"), QStringLiteral("نام گیرنده:")},
        {QStringLiteral("RecieverLastName"), QStringLiteral("نام خانوادگی گیرنده:")},
        {QStringLiteral("RecieverPostalCode"), QStringLiteral("کد پستی گیرنده:")},
        {QStringLiteral("RecieverMobileNumber"), QStringLiteral("تلفن همراه گیرنده:")},
        {QStringLiteral("DestinationShortName"), QStringLiteral("مقصد:")},
        {QStringLiteral("Destination"), QStringLiteral("آدرس مقصد:")},
        {QStringLiteral("ImageFile"), QStringLiteral("تصویر مرسوله")},
    };
};

} // namespace post::webservice::type
