#include "post/ui/pages/CalcPriceUiMisKhedmat.h"

#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/PartOfClass.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;

PLATFORM_REGISTER_CLASS(post::ui::pages::CalcPriceUiMisKhedmat)

namespace {
const QString trueFlag = QStringLiteral("true");
}

const std::vector<CalcPriceUiMisKhedmat::Component>& CalcPriceUiMisKhedmat::components()
{
    static const std::vector<Component> table{
        {"OutPostalRent", "کرایه پستی"},
        {"OutNonStandard", "مبلغ غیر استاندارد"},
        {"OutSendPlace", "حق مقر"},
        {"OuttwoReceiptantAmount", "آگهی تحویل"},
        {"OutExtraTimeAmount", "حق شیفت"},
        {"OutElectronicDueAmount", "مبلغ شناسه الکترونیک"},
        {"OutCustomerCommAmount", "حق السهم طرف قرارداد"},
        {"OutInsuranceAmount", "مبلغ بیمه"},
        {"OutPostalCommAmount", "حق السهم پست"},
        {"OutTaxAmount", "مالیات بر ارزش افزوده"},
        {"OutWrappingPrice", "هزینه لفاف"},
        {"packingPrice", "هزینه بسته بندی"},
        {"", "tls"},
        {"OutCOT", "کرایه در مقصد"},
        {"OutCustomsAmount", "هزینه گمرک"},
        {"OutExpressAmount", "هزینه اکسپرس"},
        {"OutM_Bag_RegsiterAmount", "حق ثبت کیسه M"},
    };
    return table;
}

CalcPriceUiMisKhedmat::CalcPriceUiMisKhedmat() : list(&partOfClass<DynamicLinks>(*detailMovie_mc))
{
}

void CalcPriceUiMisKhedmat::setUp(const contents::PageData& pageData)
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    list->setHeight(list->height() + delta.height());
    list->setWidth(list->width() + delta.width());
    flags = pageData.content.isEmpty() ? QStringList() : pageData.content.split(QLatin1Char(','));
    if (pageData.dynamicData.metaType() == QMetaType::fromType<Model>())
        model = pageData.dynamicData.value<Model>();

    newCall();
    if (!model)
        return;
    const Model& m = *model;
    loadRow(m, m.DestinationCode,
            {m.SendPlaceType, m.Tls, m.ServiceTable, m.IsCOT, m.ElectronicTwoReceiptant, m.SmsService,
             m.TwoReceiptant, m.IsBulkConsign, m.IsExpress, m.ElectronicDue, m.ExtraTime});
}

void CalcPriceUiMisKhedmat::showAmounts(const Reply& reply)
{
    list->set_dynamicHeigh(true);
    list->setUp(rows(reply));
}

contents::PageData CalcPriceUiMisKhedmat::rows(const Reply& reply) const
{
    contents::PageData shown;
    const auto& table = components();
    for (qsizetype i = 0; i < qsizetype(table.size()); ++i) {
        if (i >= flags.size() || flags[i] != trueFlag || *table[i].field == '\0')
            continue;
        contents::LinkData row;
        row.name = QString::fromUtf8(table[i].caption);
        row.dynamicData = amountOf(reply, table[i].field);
        shown.links1 << row;
    }
    return shown;
}

} // namespace post::ui::pages
