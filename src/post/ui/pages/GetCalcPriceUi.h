#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/webservice/service/GetLafaf.h"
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
namespace restPymService {
class RestPymEvent;
}

namespace post::ui::pages {

class ChekButton;
class GetCitiesDropDownUi;
class PreLoader;

// The price calculator's form: origin and destination, postal codes, weight,
// parcel kind with its packing size, service with its options and delivery
// time, insured value and extra time. The places and the weight decide which
// services may be chosen, the service which options and delivery times. The
// armed submit button checks the entries in a fixed order and hands an order
// model, with the flags of the rows to show, to the breakdown page, which
// asks the server for the price. Every entry is written to a cache the moment
// it is made, so the form built again on the way back shows it again.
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
    static constexpr int courierService = 5;
    // The heaviest item of the timed service, in grams.
    static constexpr double specialLimit = 30 * 1000;
    static constexpr double greyedAlpha = 0.3;
    static constexpr double timedSubmitY = 3572.1;
    static constexpr double otherSubmitY = 3488.9;
    static constexpr double robotBelowSubmit = 20;
    static constexpr double leastInsuredValue = 6500;
    static constexpr qint64 rePromptMs = 3000;

    static inline const QString askPacking = QStringLiteral("نیاز به بسته بندی دارد یا خیر");
    static inline const QString chooseLetterSize = QStringLiteral("اندازه پاکت خود را انتخاب نمایید");
    static inline const QString chooseParcelSize = QStringLiteral("اندازه بسته خود را انتخاب نمایید");
    static inline const QString refusedAmount =
        QStringLiteral("مبلغ مرسوله را به صورت صحیح وارد نمایید حداقل مبلغ بیمه برای مرسولات 6500 ریال می باشد  ");

    // The model of the latest submission; a new one each time.
    static inline std::shared_ptr<Model> dataSubmitRequest;
    // The form cache; null until the first form makes it.
    static inline std::shared_ptr<QVariantMap> cashObject;

    Q_INVOKABLE GetCalcPriceUi();
    ~GetCalcPriceUi() override;

    // Every page change: the calculator and its breakdown page keep the
    // cache, any other page gives a new empty one.
    static void pageChanged(const QString& pageId);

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
    QString oldTab;
    QString currentTab;
    bool isFirstOPened = true;
    bool isFirstLoadPage = true;
    std::array<bool, flagCount> calcPriceStatus;
    bool armed() const { return armed_; }

private:
    // Building, in the order the cache is restored.
    void buildForm();
    void restoreSize();
    void setUpPlaces();
    void setUpDestination(const platform::events::Callback& picked);
    void setUpFields();
    void restoreAmount();
    void setUpBoxes();
    void restoreTabs();
    void listenToTabs(bool on);
    void unload();

    void selected(tabMenu::TabMenuEvent* event);
    void onSelectGroupCity();
    void onSelectDestinationCountry();
    void showDestinationPlaces(bool shown);
    void clearClipboard();
    void robotTapped();
    void arm(bool on);

    // The service and option rules.
    void onSelectGroupCityCheker();
    void placeAvailability(bool resetsService);
    void weightChange();
    void serviceSelected(const QString& name);
    void resetService();
    void setNonStandardPackageItemVisible();
    void setOptionBoxes();
    void setC_3McByParcelTypeStatus();
    void onChekBoxClicked(const QString& name = QString());
    void followPanel(const QString& tapped);
    int panelTls() const;
    void setGreyed(platform::display::Container& part, bool greyed);
    void clearBox(int number, bool greyed);
    double weight() const;
    void explain(const QString& key);

    // The packing size.
    void kindSelected(const QString& name);
    void OnDone();
    void onCancel();
    void clearSize();
    void selectBoxSize();
    void result(restPymService::RestPymEvent* event);
    void noNet();
    void onBoxSizeIsSlectList(platform::events::Event* event);
    // The insured value and the extra time.
    void insuranceSelected(const QString& name);
    void getAmount();
    void onregisteFieldAdded(platform::events::Event* event);
    void onCancdled();
    void backLevel();
    void resetAmount();
    void showAmount();
    void cancelRePrompt();

    // The form cache.
    void cache(const QString& key, const QVariant& value);
    void uncache(const QString& key);
    QVariant cached(const QString& key) const;
    void cachePlaces();
    void cacheBoxes();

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
    QPointer<platform::display::Clip> T3, T5;
    double submitDrawnY = 0;
    bool armed_ = false;
    // The size chooser opens the list only after a yes to the packing question.
    bool chooserActive_ = false;
    // The size list is asked for, or shown: its answers and updates show it.
    bool listWanted_ = false;
    // The kind whose size Lafaf holds.
    int lafafKind_ = 0;
    platform::runtime::Clock::TimerId timeId = 0;
    platform::runtime::LaterOwned<webservice::service::GetLafaf> serviceGetLafaf;
    bool listeningToTabs_ = false;
    contents::PageData pageData_;
};

} // namespace post::ui::pages
