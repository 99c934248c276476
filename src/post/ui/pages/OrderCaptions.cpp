/*
 * Turns an order's numeric codes into display text, with the parcel and insurance captions fixed
 * here and the service line's taken from the hint texts.
 */
#include "post/ui/pages/OrderCaptions.h"

#include "popForm/Hints.h"

namespace post::ui::pages::orderCaptions {

QString parcelType(int parcelType)
{
    switch (parcelType) {
    case 1: return QStringLiteral("پاکت");
    case 2: return QStringLiteral("بسته");
    default: return QString("");
    }
}

QString serviceLine(int parcelServiceType)
{
    // The four codes share one lookup: 3 asks for the key serviceLine3, while 4 falls to the
    // default and no text is asked for.
    switch (parcelServiceType) {
    case 1:
    case 2:
    case 3:
    case 5: return popForm::Hints::text(QStringLiteral("serviceLine") + QString::number(parcelServiceType));
    default: return QString("");
    }
}

QString insuranceType(int insuranceType)
{
    switch (insuranceType) {
    case 1: return QStringLiteral("فاقد اشیاء قیمتی");
    case 2: return QStringLiteral("وجه نقد");
    case 3: return QStringLiteral("اوراق بانکی");
    case 5: return QStringLiteral("سایر");
    default: return QString("");
    }
}

} // namespace post::ui::pages::orderCaptions
