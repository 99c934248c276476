#pragma once

#include "appManager/DisplayPageInterface.h"
#include "post/core/Manager.h"
#include "post/webservice/type/UserRequestRespondResultModel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <array>
#include <cmath>
#include <memory>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace popForm {
class PopField;
}
namespace tabMenu {
class TabMenuEvent;
}

namespace post::ui::pages {

class ChekButton;
class GetCitiesDropDownUi;
class PreLoader;

// The price calculator's form: origin and destination, postal codes, weight,
// parcel kind, service with its options and delivery time, insurance and
// extra time. The armed submit button checks the entries in a fixed order
// and hands an order model, with the flags of the rows to show, to the
// breakdown page, which asks the server for the price.
class GetCalcPriceUi : public core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using Model = webservice::type::UserRequestRespondResultModel;

    static inline const QString pageId = QStringLiteral("getCalcPrice");
    static inline const QString breakdownPageId = QStringLiteral("CalcPriceUiMisKhedmat");

    static inline const QString noOrigin = QStringLiteral("لطفا شهر مبدا خود را مشخص کنید");
    static inline const QString noDestination = QStringLiteral("لطفا شهر مقصد خود را مشخص کنید");
    static inline const QString noWeight = QStringLiteral("وزن مرسوله را وارد کنید");
    static inline const QString noService = QStringLiteral("سرویس پستی خود را مشخص کنید");
    static inline const QString noInsurance = QStringLiteral("ارزش مرسوله خود را جهت بیمه مرسوله مشخص کنید");
    // A value tab left without an accepted value would be priced "NaN".
    static inline const QString noInsuredValue = QStringLiteral("ارزش ریالی مرسوله را جهت بیمه وارد نمایید");
    static inline const QString letterTooHeavy = QStringLiteral("وزن مجاز برای هر پاکت حد اکثر 2000 گرم می باشد");
    static inline const QString parcelTooHeavy = QStringLiteral("وزن مجاز برای هر بسته حد اکثر 99 کیلو گرم می باشد");
    static inline const QString noDeliveryTime = QStringLiteral("تعیین زمان توزیع الزامی می باشد");

    static constexpr int homeCountry = 1;
    static constexpr int letter = 1;
    static constexpr int parcel = 2;
    static constexpr int registeredService = 2;
    static constexpr int expressService = 1;
    static constexpr int timedService = 3;
    static constexpr double letterLimit = 2000;
    static constexpr double parcelLimit = 99 * 1000;
    static constexpr double unarmedAlpha = 0.5;
    static constexpr int flagCount = 12;

    // The model of the latest submission; a new one each time.
    static inline std::shared_ptr<Model> dataSubmitRequest;
    // The form cache; null until the first form makes it.
    static inline std::shared_ptr<QVariantMap> cashObject;

    Q_INVOKABLE GetCalcPriceUi();
    ~GetCalcPriceUi() override;

    void setUp(const contents::PageData& pageData) override;

    // The number that follows the prefix in a tab name: "T3" with "T" is 3;
    // 0 for an empty name or one without a number.
    static int numberAfter(const QString& name, const QString& prefix);
    // The display flags as the breakdown page reads them.
    static QString flagsText(const std::array<bool, flagCount>& flags);

    // The page state, read by the rules and the tests.
    int ParcelType = 0;
    int ParcelServiceType = 0;
    int InsuranceType = 0;
    int ExtraTime = 0;
    int Lafaf = 0;
    int Tls = -1;
    bool NonStandardPackage = false;
    QString amount;
    double InsurSayAmount = std::nan("");
    bool status = false;
    std::array<bool, flagCount> calcPriceStatus;
    bool armed() const { return armed_; }

private:
    void buildForm();
    void setUpPlaces();
    void setUpFields();
    void setUpBoxes();
    void listenToTabs(bool on);
    void unload();

    void selected(tabMenu::TabMenuEvent* event);
    void onSelectGroupCity();
    void onSelectDestinationCountry();
    void showDestinationPlaces(bool shown);
    void onChekBoxClicked(const QString& name = QString());
    void resetAmount();
    void clearClipboard();
    void robotTapped();
    void arm(bool on);

    void openPage();
    Model model() const;
    QString refusal(const Model& made) const;
    void computeFlags(const Model& made);
    void handOver(const Model& made);

    ChekButton& box(int number) const;
    bool ticked(int number) const;

    QPointer<platform::display::Clip> body_mc;
    QPointer<PreLoader> loader;
    QPointer<GetCitiesDropDownUi> group1_contry, group1_state, group1_city;
    QPointer<GetCitiesDropDownUi> group2_contry, group2_state, group2_city;
    QPointer<platform::display::DisplayObject> addressStar_mc;
    QPointer<popForm::PopField> SenderPostalCode_mc, RecieverPostalCode_mc, Weight_mc;
    QPointer<platform::display::Clip> unit_mc;
    QPointer<platform::display::Clip> b3Desable_mc, t3Desable2_mc, b5Desable_mc;
    QPointer<platform::display::Clip> tls_1, tls_2;
    QList<QPointer<ChekButton>> boxes;
    QPointer<platform::display::Clip> amountBox_mc;
    QPointer<appManager::displayContentElemets::TitleText> Amount_mc;
    QPointer<platform::display::Clip> submit_mc, robot_mc;
    double submitDrawnY = 0;
    bool armed_ = false;
    bool listeningToTabs_ = false;
    contents::PageData pageData_;
};

} // namespace post::ui::pages
