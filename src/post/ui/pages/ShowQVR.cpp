#include "post/ui/pages/ShowQVR.h"

#include "ScrollVQ.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/ui/pages/Footer.h"
#include "post/webservice/type/ListQvrRespond.h"

#include <cmath>

namespace post::ui::pages {

using appManager::displayContentElemets::TextParag;
using platform::display::Clip;
using platform::screens::part;
using popForm::PopField;
using post::webservice::type::ListQvrRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::pages::ShowQVR)

// Some hold two blanks in a row: the server's operators know them so.
const QStringList ShowQVR::statusTexts = {
    QStringLiteral("شکایت شما در سیستم ثبت شده و اقدامی روی آن انجام نشده است"),
    QStringLiteral("شکایت شما مورد بررسی قرار گرفته و به واحد مربوطه ارجاع شده است"),
    QStringLiteral("شکایت  شما مورد بررسی قرار گرفته  و پاسخ داده شده است"),
    QStringLiteral("در اطلاعات وارد شده شما استان مقصد توسط درخواست کننده اشتباه بوده و پرونده مختومه شده است"),
    QStringLiteral("مدارک یا اطلاعات اعلامی شده ناقص بوده و پرونده مختومه شده است"),
    QStringLiteral("موضوع مطرح شده شما با پست مرتبط نبوده  و پرونده مختومه شده است"),
    QStringLiteral("اطلاعات شما مورد بررسی قرار گرفته  و مشخص شده است که در سیستم پستی مشکل وجود داشته و اقدامات لازم "
                   "صورت پذیرفته است"),
    QStringLiteral("اطلاعات شما مورد بررسی قرار گرفته  و مشخص شده است که در سیستم پستی مشکل وجود نداشته است"),
    QStringLiteral("اطلاعات شما مورد بررسی قرار گرفته  و مشخص شده است که مشکل به خاطر عوامل برون سازمانی بوده است"),
    QStringLiteral("اطلاعات شما به واحد مربوطه ارجاع شده است و در واحد مورد نظر در حال بررسی است"),
};

ShowQVR::ShowQVR() : ShowQVR(QvrTree(QvrTree::kindFile), QvrTree(QvrTree::serviceFile)) {}

ShowQVR::ShowQVR(QvrTree kinds_, QvrTree services_)
    : paragQVR_mc(&part<TextParag>(part<Clip>(*this, "text_mc"), "paragQVR_mc")),
      code_mc(&part<PopField>(*this, "code_mc")), date_mc(&part<PopField>(*this, "date_mc")),
      kind_mc(&part<PopField>(*this, "kind_mc")), service_mc(&part<PopField>(*this, "service_mc")),
      serial_mc(&part<PopField>(*this, "serial_mc")), status_mc(&part<PopField>(*this, "status_mc")),
      kinds(std::move(kinds_)), services(std::move(services_))
{
    for (PopField* field : {code_mc, date_mc, kind_mc, service_mc, serial_mc, status_mc})
        field->setEnabled(false);
}

QString ShowQVR::statusText(double stat)
{
    const bool known = stat >= 0 && stat < double(statusTexts.size()) && stat == std::trunc(stat);
    return known ? statusTexts.at(qsizetype(stat)) : QString("");
}

void ShowQVR::setUp(const contents::PageData& pageData)
{
    PageContentBaseClass::setUp(pageData);
    const auto complaint = pageData.dynamicData.value<ListQvrRespondResultModel>();
    paragQVR_mc->setUp(complaint.title, true, true);
    const auto show = [](PopField* field, const QString& label, const QString& value, unsigned lines = 1,
                         bool persian = true) {
        field->setUp(label, value.isNull() ? QString("") : value, QStringLiteral("default"), false, false, persian,
                     lines);
    };
    show(code_mc, QStringLiteral("کد رهگیری:"), complaint.keyText());
    show(date_mc, QStringLiteral("تاریخ شکایت:"), complaint.adate, 1, false);
    show(kind_mc, QStringLiteral("نوع شکایت:"), kinds.nameOf(complaint.typid));
    show(service_mc, QStringLiteral("نوع سرویس:"), services.nameOf(complaint.svcid));
    show(serial_mc, QStringLiteral("سریال بسته:"), complaint.srial);
    show(status_mc, QStringLiteral("وضعیت شکایت:"), statusText(complaint.stat), 4);
    const QRectF page = contents::Contents::config().pageRect();
    // To the status's foot, whatever the screen's background reaches.
    (new ScrollVQ(this, QRectF(0, 0, page.width(), page.height()), std::nullopt, true))
        ->followShownFoot(Footer::scrolledFootRoom, &part<platform::display::DisplayObject>(*this, "back_mc"));
}

} // namespace post::ui::pages
