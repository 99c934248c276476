#pragma once

#include "WizardPagesTesting.h"
#include "FileManager.h"
#include "post/ui/pages/SubmitRequest5.h"
#include "post/ui/pages/SubmitRequest6.h"
#include "post/ui/pages/SubmitRequest8.h"

#include <QJsonObject>
#include <QRandomGenerator>

// The review page and the kept orders against the stand-in: a filled order,
// no kept or ticked order, and the wizard's statics as a new run has them.
class ReviewPagesTest : public WizardPagesTest {
protected:
    using Manager = post::core::SubmitRequestManager;

    static inline const QByteArray pricePath = "/api/mainapi/CalcPrice";
    static inline const QByteArray submitPath = "/api/mainapi/SubmitRequest";
    static inline const QByteArray batchPath = "/api/mainapi/SubmitRequestList";
    static inline const QString noInternet = QStringLiteral("دسترسی به اینترنت امکان پذیر نمی باشد");

    void SetUp() override
    {
        WizardPagesTest::SetUp();
        forgetOrders();
        post::ui::pages::SubmitRequest6::Zaman = QString();
        fill(order());
    }
    void TearDown() override
    {
        forgetOrders();
        WizardPagesTest::TearDown();
    }
    static void forgetOrders()
    {
        Manager::SubmitRequestList.clear();
        Manager::SubmitRequestSelectList.clear();
    }

    // An order as the wizard leaves it at the review.
    static void fill(Order& order)
    {
        order.Title = "کتاب";
        order.Weight = "1200";
        order.ParcelType = 2;
        order.Lafaf = 4;
        order.Volume = "کارتن ۲";
        order.Description = "کتاب درسی";
        order.Prohibited = "true";
        order.ParcelServiceType = 1;
        order.InsuranceType = 2;
        order.InsurSayAmount = 1250000;
        order.IsBreakable = true;
        order.Origin = "تهران، خیابان آزادی، پلاک ۱۰";
        order.Destination = "اصفهان، خیابان حافظ، پلاک ۲";
        order.OriginPlaceId = "1";
        order.DestinationPlaceId = "301";
        order.OriginStateId = 8;
        order.DestinationStateId = 4;
        order.OriginShortName = "تهران";
        order.DestinationShortName = "اصفهان";
        order.OriginLatitude = "35.7";
        order.OriginLongitiude = "51.4";
        order.SenderFirstName = "علی";
        order.SenderLastName = "رضایی";
        order.SenderMobileNumber = "09120000001";
        order.SenderPostalCode = "1111111111";
        order.RecieverFirstName = "مریم";
        order.RecieverLastName = "احمدی";
        order.RecieverMobileNumber = "09130000002";
        order.RecieverPostalCode = "9123456789";
    }

    // A photo of 200 KB in the wizard's photo file.
    QByteArray takePhoto()
    {
        QByteArray photo(200 * 1024, '\0');
        QRandomGenerator random(52);
        for (char& byte : photo)
            byte = char(random.bounded(256));
        Manager::tempFile = FileManager::createNewFile(platform::files::File(storage.path()));
        EXPECT_TRUE(Manager::tempFile->writeAll(photo));
        return photo;
    }

    // The photo's text without line feeds: the pool's workers put one after
    // every 76 characters and the stand-by puts none, and the pool runs once
    // an application in this process has started it.
    static QByteArray unwrapped(QString text) { return text.remove(QLatin1Char('\n')).toLatin1(); }

    void serve(const QByteArray& path, const QByteArray& mode, int times = -1)
    {
        StandIn::Behaviour behaviour;
        behaviour.mode = mode;
        behaviour.times = times;
        server.setBehaviour(QString::fromLatin1(path), behaviour);
    }
    QJsonObject bodyOf(const QByteArray& path) { return lastBody(server.requests(), path); }
};
